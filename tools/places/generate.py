#!/usr/bin/env python3
"""Builds src/places/place_data.inc, Worldial's table of places, from pinned sources:

- npm city-timezones: the places (name, province, country, population, coordinates, IANA zone);
- npm cldr-core: CLDR's windowsZones, the Windows zone of each IANA zone;
- npm geo-tz: the time-zone boundary data (timezone-boundary-builder), to check each place's zone;
- Debian's tzdata (/usr/share/zoneinfo): zone links, back-zone zones, country names, and the
  rules that tell which zones agree.

Run `npm ci` here first, then `python3 generate.py`. It prints what it changed, dropped and could
not map; tests/unit/places holds those counts.
"""
import bisect
import datetime
import json
import os
import subprocess
import sys
import unicodedata
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MODULES = os.path.join(HERE, "node_modules")
ZONEINFO = "/usr/share/zoneinfo"
OUT = os.path.join(ROOT, "src", "places", "place_data.inc")


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def tzdata_version():
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "tzdata"], capture_output=True, text=True)
    return out.stdout.strip() or "unknown"


# --- Zones: links, back-zone zones, agreement --------------------------------------------------------

links = {}  # alias -> target, as tzdata.zi lists them
zones = set()  # names with rules of their own (back-zone ones included, as Debian builds them)
for line in read_lines(os.path.join(ZONEINFO, "tzdata.zi")):
    parts = line.split()
    if parts[0] == "L":
        links[parts[2]] = parts[1]
    elif parts[0] == "Z":
        zones.add(parts[1])

country_zones_1970 = {}  # zone -> countries whose clocks it has kept since 1970
for line in read_lines(os.path.join(ZONEINFO, "zone1970.tab")):
    codes, _, name = line.split("\t")[:3]
    country_zones_1970[name] = codes.split(",")
zone_country = {}
for line in read_lines(os.path.join(ZONEINFO, "zone.tab")):
    code, _, name = line.split("\t")[:3]
    zone_country[name] = code
country_names = {}
for line in read_lines(os.path.join(ZONEINFO, "iso3166.tab")):
    code, name = line.split("\t")
    country_names[code] = name

offset_cache = {}


def offsets(name, start_year, end_year, step_hours):
    key = (name, start_year, end_year, step_hours)
    if key not in offset_cache:
        zone = zoneinfo.ZoneInfo(name)
        start = int(datetime.datetime(start_year, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
        end = int(datetime.datetime(end_year, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
        offset_cache[key] = tuple(
            datetime.datetime.fromtimestamp(t, zone).utcoffset() for t in range(start, end, step_hours * 3600))
    return offset_cache[key]


def resolved(name):
    while name in links:
        name = links[name]
    return name


unmapped_back_zones = set()


def canonical(name):
    """The zone of zone1970.tab that keeps this zone's clocks: links resolved, and a back-zone zone
    mapped through its country's zone that has agreed with it since 1970."""
    if name in canonical_cache:
        return canonical_cache[name]
    canonical_cache[name] = result = canonical_uncached(resolved(name))
    return result


canonical_cache = {}


def canonical_uncached(name):
    if name in country_zones_1970 or name not in zones:
        return name
    country = zone_country.get(name)
    for candidate, codes in country_zones_1970.items():
        if country in codes and offsets(candidate, 1970, 2038, 6) == offsets(name, 1970, 2038, 6):
            return candidate
    unmapped_back_zones.add(name)
    return name


def same_names(name):
    """Every name the zone data gives these clocks: the name, its links both ways, its canonical zone."""
    targets = {resolved(name), canonical(name)}
    names = [name] + sorted(targets - {name})
    names += sorted(alias for alias, target in links.items() if resolved(target) in targets and alias not in names)
    return names


# --- Windows zones -------------------------------------------------------------------------------------

with open(os.path.join(MODULES, "cldr-core", "supplemental", "windowsZones.json"), encoding="utf-8") as f:
    windows_json = json.load(f)["supplemental"]
cldr_version = windows_json["version"]["_cldrVersion"]
windows_of = {}  # IANA name -> [(territory, Windows zone)]
primary_of_windows = {}
for entry in windows_json["windowsZones"]["mapTimezones"]:
    zone = entry["mapZone"]
    for name in zone["_type"].split():
        windows_of.setdefault(name, []).append((zone["_territory"], zone["_other"]))
    if zone["_territory"] == "001":
        primary_of_windows[zone["_other"]] = zone["_type"]


def windows_zone(name, country):
    candidates = same_names(name)
    for wanted in (country, None):
        for candidate in candidates:
            for territory, windows in windows_of.get(candidate, []):
                if territory != "ZZ" and (wanted is None or territory == wanted):
                    return windows
    return None


# --- Places ----------------------------------------------------------------------------------------------


def folded(text):
    return "".join(c for c in unicodedata.normalize("NFKD", text) if not unicodedata.combining(c)).lower()


with open(os.path.join(MODULES, "city-timezones", "data", "cityMap.json"), encoding="utf-8") as f:
    records = json.load(f)
lookup = subprocess.run(["node", os.path.join(HERE, "lookup.js")], input="".join(
    f"{r['lat']} {r['lng']}\n" for r in records), capture_output=True, text=True, check=True).stdout.split("\n")

report = {"places read": len(records), "zone added from boundary data": 0, "zone changed to boundary data": 0,
          "of them a different time now": 0, "no zone at all": 0, "no Windows zone": 0, "duplicates dropped": 0}
changed_lines = []
places = []
for record, line in zip(records, lookup):
    given = record.get("timezone") or ""
    zone = given
    # The boundary data may give a point more than one zone (where two zones' areas overlap): a given
    # zone among them stands.
    found = [name for name in line.split() if not name.startswith("Etc/")]
    if found and not given:
        zone = found[0]
        report["zone added from boundary data"] += 1
        changed_lines.append(f"  added   {record['city']} ({record['iso2']}): {zone}")
    elif found and canonical(given) not in {canonical(name) for name in found}:
        zone = found[0]
        report["zone changed to boundary data"] += 1
        differs = offsets(canonical(given), 2026, 2028, 1) != offsets(canonical(zone), 2026, 2028, 1)
        report["of them a different time now"] += differs
        if differs:
            changed_lines.append(f"  changed {record['city']} ({record['iso2']}): {given} -> {zone}")
    if not zone:
        report["no zone at all"] += 1
        changed_lines.append(f"  dropped {record['city']} ({record['iso2']}): no zone")
        continue
    windows = windows_zone(zone, record["iso2"])
    if windows is None:
        report["no Windows zone"] += 1
        changed_lines.append(f"  dropped {record['city']} ({record['iso2']}): {zone} has no Windows zone")
        continue
    # A place whose country has no ISO code of its own keeps the source's name and three-letter code.
    country = record["iso2"]
    if country not in country_names:
        country = record["iso3"]
        country_names[country] = record["country"]
    places.append({"name": record["city"], "ascii": record["city_ascii"], "province": record["province"],
                   "country": country, "lat": record["lat"], "lng": record["lng"],
                   "pop": record["pop"], "zone": canonical(zone), "windows": windows})

# The most populous first: the order of the table is the order of the search's results.
places.sort(key=lambda p: (-p["pop"], folded(p["name"]), p["province"], p["country"]))
kept = []
for place in places:
    twin = next((k for k in kept if folded(k["name"]) == folded(place["name"]) and k["province"] == place["province"]
                 and k["country"] == place["country"] and abs(k["lat"] - place["lat"]) < 0.5
                 and abs(k["lng"] - place["lng"]) < 0.5), None)
    if twin is not None:
        report["duplicates dropped"] += 1
        changed_lines.append(f"  dropped {place['name']} ({place['country']}): duplicate of a more populous record")
        continue
    kept.append(place)
places = kept
report["places kept"] = len(places)
report["back-zone zones not mapped"] = len(unmapped_back_zones)

# Other names: the source's own ASCII name where it is another name, and the old names the zone
# data keeps as links (Asia/Calcutta for Asia/Kolkata) for the most populous place of that name.
aliases = []
for index, place in enumerate(places):
    other = place["ascii"]
    if other and not folded(place["name"]).startswith(folded(other)) and folded(other) != folded(place["name"]):
        aliases.append((other, index))


def city_of(name):
    return name.split("/")[-1].replace("_", " ")


for alias, target in sorted(links.items()):
    if "/" not in alias or city_of(alias) == city_of(target) or alias.startswith("Etc/"):
        continue
    for index, place in enumerate(places):
        if place["zone"] == canonical(target) and folded(place["name"]).startswith(folded(city_of(target))):
            if folded(city_of(alias)) != folded(place["name"]) and (city_of(alias), index) not in aliases:
                aliases.append((city_of(alias), index))
            break
aliases.sort(key=lambda a: (a[1], a[0]))
report["other names"] = len(aliases)

# --- Windows zones with the same rules now ---------------------------------------------------------------

windows_names = sorted({p["windows"] for p in places} | set(primary_of_windows))
groups = {}
same_rules = []
for name in windows_names:
    key = offsets(primary_of_windows[name], 2026, 2031, 1)
    same_rules.append(groups.setdefault(key, len(groups)))

# --- Accent folding: decomposition, and the source's own ASCII spelling where Unicode has none --------

fold = {}
texts = [p["name"] for p in places] + [p["province"] for p in places] + [a for a, _ in aliases]
texts += [country_names[p["country"]] for p in places]
for code in list(range(0xC0, 0x250)) + list(range(0x1E00, 0x1F00)):
    base = folded(chr(code))
    if len(base) == 1 and base.isascii() and base.isalpha():
        fold[code] = base
for place in places:
    if len(place["name"]) == len(place["ascii"]):
        for c, a in zip(place["name"], place["ascii"]):
            if ord(c) > 127 and ord(c) not in fold and a.isascii() and a != " ":
                fold[ord(c)] = a.lower()
unfolded = sorted({c for text in texts for c in text if ord(c) > 127 and ord(c) not in fold})

# --- The table ----------------------------------------------------------------------------------------------


def pool(strings):
    data = bytearray()
    for s in strings:
        data += s.encode("utf-8") + b"\0"
    return data


def c_array(kind, name, values):
    lines = []
    row = []
    for value in values:
        row.append(str(value))
        if sum(len(v) + 1 for v in row) > 110:
            lines.append(",".join(row) + ",")
            row = []
    if row:
        lines.append(",".join(row) + ",")
    return f"inline constexpr {kind} {name}[] = {{\n" + "\n".join(lines) + "\n};\n"


provinces = sorted({(p["province"], p["country"]) for p in places})
province_index = {key: i for i, key in enumerate(provinces)}
countries = sorted({p["country"] for p in places})
country_index = {c: i for i, c in enumerate(countries)}
windows_index = {name: i for i, name in enumerate(windows_names)}
assert len(provinces) < 65536 and len(countries) < 256 and len(windows_names) < 256 and len(places) < 65536

versions = {}
for package in ("city-timezones", "cldr-core", "geo-tz"):
    with open(os.path.join(MODULES, package, "package.json"), encoding="utf-8") as f:
        versions[package] = json.load(f)["version"]
source_line = ", ".join(f"{k} {v}" for k, v in versions.items()) + f", Debian tzdata {tzdata_version()}"

out = [
    "// Generated by tools/places/generate.py from " + source_line + ".",
    "// Do not edit: run the generator again (see tools/places/README.md).",
    "// clang-format off",
    "// What the generator made of the sources, as it printed it.",
    f"inline constexpr int kSourcePlaces = {report['places read']};",
    f"inline constexpr int kZonesAddedFromBoundaries = {report['zone added from boundary data']};",
    f"inline constexpr int kZonesChangedToBoundaries = {report['zone changed to boundary data']};",
    f"inline constexpr int kZonesChangedThatShowAnotherTime = {report['of them a different time now']};",
    f"inline constexpr int kDroppedWithoutZone = {report['no zone at all']};",
    f"inline constexpr int kDroppedWithoutWindowsZone = {report['no Windows zone']};",
    f"inline constexpr int kDroppedDuplicates = {report['duplicates dropped']};",
    f"inline constexpr int kBackZonesNotMapped = {report['back-zone zones not mapped']};",
    f"inline constexpr int kPlaceCount = {len(places)};",
    f"inline constexpr int kProvinceCount = {len(provinces)};",
    f"inline constexpr int kCountryCount = {len(countries)};",
    f"inline constexpr int kWindowsZoneCount = {len(windows_names)};",
    f"inline constexpr int kAliasCount = {len(aliases)};",
    "// Place names, most populous first, each ending in a NUL byte (UTF-8).",
    c_array("unsigned char", "kPlaceNames", pool(p["name"] for p in places)),
    "// Latitude and longitude in hundredths of a degree, north and east positive.",
    c_array("short", "kPlaceLatitude", (round(p["lat"] * 100) for p in places)),
    c_array("short", "kPlaceLongitude", (round(p["lng"] * 100) for p in places)),
    c_array("unsigned short", "kPlaceProvince", (province_index[(p["province"], p["country"])] for p in places)),
    c_array("unsigned char", "kPlaceWindowsZone", (windows_index[p["windows"]] for p in places)),
    "// Province names (UTF-8, NUL-ended), each with its country.",
    c_array("unsigned char", "kProvinceNames", pool(name for name, _ in provinces)),
    c_array("unsigned char", "kProvinceCountry", (country_index[c] for _, c in provinces)),
    "// Countries: codes (two letters, or three where the source has no ISO code), then names, NUL-ended.",
    c_array("unsigned char", "kCountryCodes", pool(countries)),
    c_array("unsigned char", "kCountryNames", pool(country_names.get(c, c) for c in countries)),
    "// Windows zones by key name (NUL-ended), and for each the group of zones with the same rules now.",
    c_array("unsigned char", "kWindowsZoneNames", pool(windows_names)),
    c_array("unsigned char", "kWindowsZoneSameRules", same_rules),
    "// Other names of places (UTF-8, NUL-ended) and the place each names.",
    c_array("unsigned char", "kAliasNames", pool(a for a, _ in aliases)),
    c_array("unsigned short", "kAliasPlace", (i for _, i in aliases)),
    "// Letters that fold to an ASCII letter for searching, by code point.",
    c_array("unsigned short", "kFoldFrom", sorted(fold)),
    c_array("char", "kFoldTo", (f"'{fold[c]}'" if fold[c] != "'" else "'\\''" for c in sorted(fold))),
    "// clang-format on",
]
with open(OUT, "w", encoding="utf-8", newline="\n") as f:
    f.write("\n".join(out) + "\n")

for line in changed_lines:
    print(line)
if unfolded:
    print("  letters left unfolded: " + " ".join(f"U+{ord(c):04X}" for c in unfolded))
print("Sources: " + source_line + f" (CLDR {cldr_version})")
for key, value in report.items():
    print(f"{key}: {value}")
size = (len(pool(p["name"] for p in places)) + 7 * len(places) + len(pool(n for n, _ in provinces)) + len(provinces)
        + len(pool(windows_names)) + len(pool(a for a, _ in aliases)) + 2 * len(aliases) + 3 * len(fold))
print(f"table bytes: {size}")

# --- The notices that ship with the program ------------------------------------------------------------


def text_of(*parts):
    with open(os.path.join(MODULES, *parts), encoding="utf-8") as f:
        return f.read().strip()


with open(os.path.join(MODULES, "city-timezones", "package.json"), encoding="utf-8") as f:
    city_package = json.load(f)
notices = f"""Worldial's table of places is made from these sources ({source_line}).

1. city-timezones {versions['city-timezones']} by {city_package['author']}: the places.
   Licence: {city_package['license']} (the MIT licence; its text is the one in section 3 below, with
   the copyright line "Copyright (c) {city_package['author']}").

2. Unicode CLDR {cldr_version} (npm cldr-core {versions['cldr-core']}): windowsZones, the Windows
   zone of each IANA zone.

{text_of('cldr-core', 'LICENSE')}

3. geo-tz {versions['geo-tz']}: the time-zone boundary lookup, which checks each place's zone.

{text_of('geo-tz', 'LICENSE.md')}

   Its boundary data comes from timezone-boundary-builder by Evan Siroky, made from OpenStreetMap
   data, and is made available under the Open Database License (ODbL) 1.0:
   https://opendatacommons.org/licenses/odbl/1-0/ . OpenStreetMap data (c) OpenStreetMap contributors.

4. The tz database (Debian's tzdata {tzdata_version()}): zone links, countries and their names, and
   the rules that tell zones apart. It is in the public domain.
"""
with open(os.path.join(ROOT, "src", "resources", "help", "Worldial-notices.txt"), "w", encoding="utf-8",
          newline="\r\n") as f:
    f.write(notices)
