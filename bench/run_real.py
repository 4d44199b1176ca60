#!/usr/bin/env python3
"""Benchmark of the real Worldial under Wine and Xvfb, beside four reference programs.

Each program runs in its own Wine prefix with its own Xvfb display and wineserver; the programs
take turns (interleaved) for several repetitions, and the medians are printed. Measured per run:
CPU of the program, of wineserver (net of its idle level before the launch) and of Xvfb over a
steady-state window, from /proc/<pid>/stat; the program's PSS (/proc/<pid>/smaps_rollup); start-up
from launch to the first paint of the filled window (the probe program), the same end point for
every program. Start-up is compared on its own as
paired ratios: Worldial and the same-controls window are launched alone, in alternation, each once
its wineserver has settled, and the ratio of each pair is taken; the median of those ratios is the
figure, since the machine's load moves single launches far more than it moves a pair. A run of its
own per program, with a `wineserver -d1` request trace, gives the program's own requests from launch
to that first paint and the wineserver requests per second net of idle. A launch that fails is tried
again, up to three times. Started by bench/run-real.sh, which builds the programs first.
"""

import argparse
import contextlib
import os
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BENCH_BIN = ROOT / "build" / "windows" / "bench"
WORK = ROOT / "build" / "bench-real"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PANES = "12"

# name, program, window class, id of the control that must hold text (0: none)
REFERENCES = [
    ("empty window", BENCH_BIN / "EmptyWindow.exe", "WorldialBenchEmptyWindow", 0),
    ("10 ms timer", BENCH_BIN / "TimerWindow.exe", "WorldialBenchTimerWindow", 0),
    ("same controls", BENCH_BIN / "SameControlsWindow.exe", "WorldialBenchSameControls", 91),
    ("same texts", BENCH_BIN / "SameTextsWindow.exe", "WorldialBenchSameTexts", 91),
]
# The reference of the paired start-up ratio.
STARTUP_REFERENCE = "same controls"
WORLDIAL = "Worldial"

# (measure, reference, highest ratio) the issue sets for Worldial with twelve panes.
TARGETS = [
    ("app CPU", "same controls", 1.15),
    ("wineserver CPU", "same controls", 1.15),
    ("PSS", "same controls", 1.10),
    ("start-up, paired", "same controls", 1.20),
    ("app+wineserver CPU", "10 ms timer", 1.30),
    ("start-up requests", "same controls", 1.03),
]
# 560 KB, the 180 KB of the search of places by name and the 56 KB of finding a time (as the
# packaging test bounds it).
EXE_SIZE_TARGET_KB = 796


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def wine_env(prefix, display):
    env = dict(os.environ)
    env.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", DISPLAY=display)
    return env


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def pss_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


def find_pids(prefix, matches):
    """Our processes of this prefix whose command line `matches` accepts."""
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environ = (entry / "environ").read_bytes().split(b"\0")
            cmdline = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        if f"WINEPREFIX={prefix}".encode() in environ and matches(cmdline):
            found.append(int(entry.name))
    return found


def wait_for_pid(prefix, matches, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pids = find_pids(prefix, matches)
        if pids:
            return pids[0]
        time.sleep(0.05)
    raise RuntimeError(f"no process found in {prefix}")


def cpu_percent(pids, seconds):
    """CPU of each pid in % of one core over `seconds`."""
    before = [cpu_ticks(pid) for pid in pids]
    start = time.monotonic()
    time.sleep(seconds)
    after = [cpu_ticks(pid) for pid in pids]
    elapsed = time.monotonic() - start
    return [100.0 * (b - a) / CLOCK_TICKS / elapsed for a, b in zip(before, after)]


class Display:
    def __enter__(self):
        out = subprocess.run([str(ROOT / "scripts" / "xvfb.sh")], capture_output=True, text=True, check=True)
        self.name, pid = out.stdout.split()
        self.pid = int(pid)
        return self

    def __exit__(self, *exc):
        try:
            os.kill(self.pid, 15)
        except ProcessLookupError:
            pass


def prefix_script(action, prefix, env):
    subprocess.run([str(ROOT / "scripts" / "wine-prefix.sh"), action, str(prefix)], env=env, check=True,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def prepare_program(name, env):
    if name == WORLDIAL:
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Worldial\Settings", "/v", "NumPanes", "/t", "REG_SZ",
                        "/d", PANES, "/f"], env=env, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def launch(program, window_class, control_id, env):
    """Starts the program through the probe; returns the start-up in ms, to the first paint of its
    filled window, and the program's Wine process id."""
    # Into a file, not a pipe: the program inherits the probe's output and keeps it open.
    result = WORK / "startup.txt"
    with open(result, "w") as out:
        code = subprocess.run(["wine", str(BENCH_BIN / "startup_probe.exe"), windows_path(program), window_class,
                               str(control_id)], env=env, stdout=out, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, timeout=120).returncode
    text = result.read_text(errors="replace")
    found = re.findall(r"^([0-9]+\.[0-9]) ([0-9]+)\s*$", text, re.M)
    if code != 0 or not found:
        raise RuntimeError(f"{program} did not start: {text.strip()}")
    return float(found[-1][0]), int(found[-1][1])


def program_matcher(program):
    base = program.name.lower()
    return lambda cmdline: base in cmdline.lower() and "startup_probe" not in cmdline.lower()


@contextlib.contextmanager
def running_prefix(name, prefix, settle):
    """The prefix up on a display of its own, the program's settings in place and `settle` seconds
    given to its desktop to come up: yields the display, the environment and the wineserver's pid."""
    with Display() as display:
        env = wine_env(prefix, display.name)
        prefix_script("up", prefix, env)
        try:
            prepare_program(name, env)
            server = wait_for_pid(prefix, lambda cmdline: cmdline.startswith("wineserver") or "/wineserver" in cmdline)
            time.sleep(settle)
            yield display, env, server
        finally:
            prefix_script("down", prefix, env)


def measured_run(name, program, window_class, control_id, prefix, args):
    with running_prefix(name, prefix, args.settle) as (display, env, server):
        idle = cpu_percent([server], args.idle)[0]
        startup, _ = launch(program, window_class, control_id, env)
        pid = wait_for_pid(prefix, program_matcher(program))
        time.sleep(args.settle)
        app, server_cpu, xvfb = cpu_percent([pid, server, display.pid], args.window)
        pss = pss_kb(pid)
    return {"app CPU": app, "wineserver CPU": server_cpu - idle, "app+wineserver CPU": app + server_cpu - idle,
            "Xvfb CPU": xvfb, "PSS": pss / 1024.0, "start-up": startup}


def wait_until_settled(pid, quiet=1.0, timeout=30.0):
    """Waits until the process has used no CPU for `quiet` seconds (at most `timeout`)."""
    deadline = time.monotonic() + timeout
    last, since = cpu_ticks(pid), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = cpu_ticks(pid)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
    print(f"wineserver {pid} did not settle in {timeout:g} s", file=sys.stderr)


def startup_alone(name, program, window_class, control_id, prefix, settle):
    """One launch, alone on its display and wineserver, once the prefix's desktop has had `settle`
    seconds to come up and the wineserver has then settled; in ms."""
    with running_prefix(name, prefix, settle) as (_, env, server):
        wait_until_settled(server)
        return launch(program, window_class, control_id, env)[0]


ATTEMPTS = 3


def attempt(what, run):
    """`run()`, tried again when a launch fails (on a loaded machine Wine's desktop or the program
    now and then does not come up in time): one failure costs that launch, not the whole run."""
    for number in range(1, ATTEMPTS + 1):
        try:
            return run()
        except (RuntimeError, subprocess.SubprocessError, OSError) as failure:
            print(f"{what}: attempt {number}/{ATTEMPTS} failed: {failure}", file=sys.stderr, flush=True)
            if number == ATTEMPTS:
                raise


def paired_startups(worldial, reference, prefixes, pairs, settle):
    """Worldial's start-up over the reference's, launched alone in alternation: the ratio of each
    pair, and the launches' times."""
    ratios, times = [], {worldial[0]: [], reference[0]: []}
    for pair in range(pairs):
        order = [worldial, reference] if pair % 2 == 0 else [reference, worldial]
        ms = {}
        for name, program, window_class, control_id in order:
            print(f"start-up pair {pair + 1}/{pairs}: {name}", file=sys.stderr, flush=True)
            ms[name] = attempt(f"start-up of {name}", lambda: startup_alone(name, program, window_class, control_id,
                                                                           prefixes[name], settle))
            times[name].append(ms[name])
        ratios.append(ms[worldial[0]] / ms[reference[0]])
    return ratios, times


REQUEST = re.compile(r"([0-9a-f]{4,}): (\w+)\(")


def count_requests(trace):
    # A request line is "<thread>: <name>( ... )"; its reply line carries ") = <status>".
    with open(trace, errors="replace") as lines:
        return sum(1 for line in lines if REQUEST.match(line) and ") = " not in line)


def process_requests(trace, pid, lines_read):
    """The requests of the process's threads in the first `lines_read` lines of the trace. A thread
    belongs to the process its first thread's reply names, or to the process of the thread that
    created it."""
    owner, count = {}, 0
    with open(trace, errors="replace") as lines:
        for _, line in zip(range(lines_read), lines):
            found = REQUEST.match(line)
            if not found:
                continue
            thread, name = int(found.group(1), 16), found.group(2)
            if ") = " not in line:
                count += owner.get(thread) == pid
            elif name == "init_first_thread" and (process := re.search(r"pid=([0-9a-f]+)", line)):
                owner[thread] = int(process.group(1), 16)
            elif name == "new_thread" and thread in owner and (created := re.search(r"tid=([0-9a-f]+)", line)):
                owner[int(created.group(1), 16)] = owner[thread]
    return count


def line_count(trace):
    with open(trace, "rb") as lines:
        return sum(1 for _ in lines)


def traced_run(name, program, window_class, control_id, prefix, args):
    """The program's own requests from its launch to the first paint of its filled window, and the
    wineserver requests per second in the steady state, net of the prefix's idle level."""
    trace = WORK / f"trace-{prefix.name}.log"
    with Display() as display:
        env = wine_env(prefix, display.name)
        prefix_script("init", prefix, env)
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
        with open(trace, "w") as trace_file:
            server = subprocess.Popen(["wineserver", "-f", "-p", "-d1"], env=env, stderr=trace_file,
                                      stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
            try:
                subprocess.run(["wine", "wineboot"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=True)
                prepare_program(name, env)
                time.sleep(args.settle)
                start, before = time.monotonic(), count_requests(trace)
                time.sleep(args.idle)
                idle_rate = (count_requests(trace) - before) / (time.monotonic() - start)
                _, pid = launch(program, window_class, control_id, env)
                startup_requests = process_requests(trace, pid, line_count(trace))
                time.sleep(args.settle)
                start, before = time.monotonic(), count_requests(trace)
                time.sleep(args.window)
                rate = (count_requests(trace) - before) / (time.monotonic() - start)
            finally:
                subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
                server.wait(timeout=30)
    trace.unlink()
    return startup_requests, rate - idle_rate


def table(headers, rows):
    lines = ["| " + " | ".join(headers) + " |", "|" + "---|" * len(headers)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


# Below these, a reference's figure is noise and a ratio to it means nothing.
RATIO_FLOORS = {"PSS": 0.1, "start-up": 1.0, "start-up requests": 100.0, "requests/s": 10.0}
WHOLE_NUMBERS = ("start-up", "start-up requests", "requests/s")
CPU_RATIO_FLOOR = 0.2


def ratio(measure, value, reference):
    return value / reference if reference >= RATIO_FLOORS.get(measure, CPU_RATIO_FLOOR) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repetitions", type=int, default=5, help="runs of each program (default 5)")
    parser.add_argument("--window", type=float, default=30.0, help="steady-state window in seconds (default 30)")
    parser.add_argument("--idle", type=float, default=10.0, help="idle window of wineserver in seconds (default 10)")
    parser.add_argument("--settle", type=float, default=5.0, help="wait before each window in seconds (default 5)")
    parser.add_argument("--pairs", type=int, default=15, help="paired start-up launches (default 15)")
    parser.add_argument("--quick", action="store_true", help="2 repetitions, 10 s windows, 5 start-up pairs")
    parser.add_argument("--no-trace", action="store_true", help="skip the request-trace runs")
    parser.add_argument("--startup-only", action="store_true", help="only the paired start-up launches")
    parser.add_argument("--worldial", type=Path, default=ROOT / "dist" / "Worldial.exe", help="the program measured")
    args = parser.parse_args()
    if args.quick:
        args.repetitions, args.window, args.idle, args.settle, args.pairs = 2, 10.0, 5.0, 3.0, 5

    programs = REFERENCES + [(WORLDIAL, args.worldial.resolve(), "WorldialMainWindow", 91)]
    for _, program, _, _ in programs:
        if not program.exists():
            sys.exit(f"missing {program}: build with `cmake --preset windows && cmake --build --preset windows`")
    WORK.mkdir(parents=True, exist_ok=True)
    prefixes = {name: WORK / ("prefix-" + re.sub(r"\W+", "-", name)) for name, *_ in programs}
    for name, *_ in programs:
        prefix_script("init", prefixes[name], wine_env(prefixes[name], os.environ.get("DISPLAY", "")))

    if args.startup_only:
        args.repetitions, args.no_trace = 0, True
    load_before = os.getloadavg()
    reference = next(p for p in programs if p[0] == STARTUP_REFERENCE)
    ratios, startup_times = paired_startups(programs[-1], reference, prefixes, args.pairs, args.settle)

    results = {name: [] for name, *_ in programs}
    for repetition in range(args.repetitions):
        # Each repetition starts with another program, so that drift on the machine spreads evenly.
        order = programs[repetition % len(programs):] + programs[:repetition % len(programs)]
        for name, program, window_class, control_id in order:
            print(f"run {repetition + 1}/{args.repetitions}: {name}", file=sys.stderr, flush=True)
            results[name].append(attempt(f"run of {name}", lambda: measured_run(name, program, window_class, control_id,
                                                                               prefixes[name], args)))
    requests = {}
    if not args.no_trace:
        for name, program, window_class, control_id in programs:
            print(f"request trace: {name}", file=sys.stderr, flush=True)
            requests[name] = attempt(f"request trace of {name}", lambda: traced_run(name, program, window_class,
                                                                                  control_id, prefixes[name], args))

    load_after = os.getloadavg()
    paired = statistics.median(ratios)

    print(f"\nMachine: {os.cpu_count()} cores; load average (1, 5, 15 min) {load_before[0]:.2f} {load_before[1]:.2f} "
          f"{load_before[2]:.2f} at the start, {load_after[0]:.2f} {load_after[1]:.2f} {load_after[2]:.2f} at the end")

    print(f"\nStart-up launched alone, {args.pairs} pairs in alternation, each launch once its wineserver had "
          f"settled\n")
    print(table(["", "median", "lowest", "highest"], [
        [f"Worldial / {STARTUP_REFERENCE} (paired ratio)", f"{paired:.2f}x", f"{min(ratios):.2f}x",
         f"{max(ratios):.2f}x"],
        ["Worldial (ms)"] + [f"{f(startup_times[WORLDIAL]):.0f}" for f in (statistics.median, min, max)],
        [f"{STARTUP_REFERENCE} (ms)"] + [f"{f(startup_times[STARTUP_REFERENCE]):.0f}"
                                         for f in (statistics.median, min, max)],
    ]))
    if args.startup_only:
        return

    measures = ["app CPU", "wineserver CPU", "app+wineserver CPU", "Xvfb CPU", "PSS", "start-up"]
    medians = {name: {m: statistics.median(run[m] for run in results[name]) for m in measures} for name in results}
    for name in requests:
        medians[name]["start-up requests"], medians[name]["requests/s"] = requests[name]
    units = {"PSS": "MB", "start-up": "ms", "requests/s": ""}
    shown = measures + (["start-up requests", "requests/s"] if requests else [])

    print(f"\nMedians of {args.repetitions} interleaved runs; CPU in % of one core over {args.window:g} s; "
          f"Worldial with {PANES} panes ({args.worldial.name})\n")
    headers = ["program"] + [f"{m} ({units[m]})" if units.get(m) else m for m in shown]
    print(table(headers, [[name] + [f"{medians[name][m]:.2f}" if m not in WHOLE_NUMBERS
                                    else f"{medians[name][m]:.0f}" for m in shown] for name in medians]))

    print("\nWorldial's ratios to each reference\n")
    rows = []
    for name, *_ in REFERENCES:
        cells = []
        for m in shown:
            r = ratio(m, medians[WORLDIAL][m], medians[name][m])
            cells.append("n/a" if r is None else f"{r:.2f}x")
        rows.append([name] + cells)
    print(table(["reference"] + shown, rows))

    print("\nTargets\n")
    rows = []
    for measure, reference, highest in TARGETS:
        if measure == "start-up, paired":
            r = paired
        elif measure not in medians[WORLDIAL]:
            continue  # not measured in this run
        else:
            r = ratio(measure, medians[WORLDIAL][measure], medians[reference][measure])
        verdict = "n/a" if r is None else ("met" if r <= highest else "missed")
        rows.append([f"{measure} vs {reference}", f"<= {highest:.2f}x", "n/a" if r is None else f"{r:.2f}x", verdict])
    size_kb = args.worldial.stat().st_size / 1024.0
    rows.append(["Worldial.exe size", f"<= {EXE_SIZE_TARGET_KB} KB", f"{size_kb:.0f} KB",
                 "met" if size_kb <= EXE_SIZE_TARGET_KB else "missed"])
    print(table(["target", "limit", "measured", ""], rows))

    print("\nProgram sizes\n")
    files = sorted((ROOT / "dist").glob("*.exe")) + [program for _, program, _, _ in REFERENCES]
    if args.worldial.resolve() not in [f.resolve() for f in files]:
        files.append(args.worldial.resolve())
    print(table(["file", "KB"], [[str(f.relative_to(ROOT)) if f.is_relative_to(ROOT) else str(f),
                                  f"{f.stat().st_size / 1024.0:.0f}"] for f in files]))


if __name__ == "__main__":
    main()
