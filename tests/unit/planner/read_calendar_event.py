#!/usr/bin/env python3
"""Reads the calendar event calendar_event_sample writes with Debian's python3-icalendar, as a
calendar program would: it must parse, hold exactly one event, and its UID, start, end (in UTC),
summary and description must be what was written."""
import datetime
import subprocess
import sys
import tempfile

import icalendar

def main(sample):
    with tempfile.TemporaryDirectory() as folder:
        path = folder + "/call.ics"
        subprocess.run([sample, path], check=True)
        with open(path, "rb") as file:
            data = file.read()
    assert b"\n" not in data.replace(b"\r\n", b""), "a line ends without CR LF"
    assert all(len(line) <= 75 for line in data.split(b"\r\n")), "a line longer than 75 octets"
    calendar = icalendar.Calendar.from_ical(data)
    assert str(calendar["VERSION"]) == "2.0"
    events = calendar.walk("VEVENT")
    assert len(events) == 1, f"{len(events)} events"
    event = events[0]
    utc = datetime.timezone.utc
    assert event.decoded("DTSTART") == datetime.datetime(2027, 1, 18, 14, 0, tzinfo=utc), event.decoded("DTSTART")
    assert event.decoded("DTEND") == datetime.datetime(2027, 1, 18, 15, 30, tzinfo=utc), event.decoded("DTEND")
    assert event.decoded("DTSTAMP") == datetime.datetime(2027, 1, 15, 16, 30, 5, tzinfo=utc)
    assert str(event["UID"]) == "sample-1@worldial"
    assert str(event["SUMMARY"]) == "Call"
    expected = "\n".join([
        "Local System Time: Mon 18/01/2027 14:00 (UTC+00:00)",
        "São Paulo; Brasil, \\ Sul: Mon 18/01/2027 11:00 (UTC-03:00)",
        "東京 \U0001F600 Tokyo, the long way round the world and back again: Mon 18/01/2027 23:00 (UTC+09:00)",
    ])
    assert str(event["DESCRIPTION"]) == expected, repr(str(event["DESCRIPTION"]))
    print("The calendar event reads back whole")

if __name__ == "__main__":
    main(sys.argv[1])
