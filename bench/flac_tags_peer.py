"""The peer of flac_tags_bench: mutagen reading the stream info and the comments of the same files.
Prints the best of three timed passes in seconds (after one warm-up pass) and the bytes read per
file in one pass (rchar of /proc/self/io).
    /usr/bin/python3 flac_tags_peer.py LISTFILE
"""
import sys
import time

from mutagen.flac import FLAC

FIELDS = ("TITLE", "ARTIST", "ALBUM", "TRACKNUMBER", "GENRE", "DATE", "COPYRIGHT", "PERFORMER", "COMPOSER",
          "COMMENT", "BPM", "ENCODER")


def bytes_read():
    with open("/proc/self/io", encoding="ascii") as io:
        for line in io:
            if line.startswith("rchar:"):
                return int(line.split()[1])
    return 0


def read_all(files):
    checksum = 0
    for name in files:
        audio = FLAC(name)  # the stream info and every metadata block
        checksum += audio.info.sample_rate
        for key in FIELDS:
            values = audio.get(key, [])
            checksum += len(values[0]) if values else 0
    return checksum


def main():
    with open(sys.argv[1], encoding="utf-8") as listing:
        files = listing.read().splitlines()
    read_all(files)
    times = []
    for _ in range(3):
        before = bytes_read()
        start = time.perf_counter()
        read_all(files)
        times.append(time.perf_counter() - start)
        per_file = (bytes_read() - before) / len(files)
    print(f"{min(times):.6f} {per_file:.0f}")


if __name__ == "__main__":
    main()
