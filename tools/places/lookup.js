// Reads "lat lng" lines on stdin and prints, one a line, the IANA zones the time-zone boundary data
// gives each point, separated by spaces (an empty line when it gives none).
const { find } = require("geo-tz/all");  // every zone of the tz database, not only those that differ now
const lines = require("fs").readFileSync(0, "utf8").split("\n").filter((line) => line.length > 0);
const zones = lines.map((line) => {
  const [lat, lng] = line.split(" ").map(Number);
  return find(lat, lng).join(" ");
});
process.stdout.write(zones.join("\n") + "\n");
