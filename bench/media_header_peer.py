"""The peer of media_header_bench: mutagen reading the stream info and the ID3v1 fields of the same
files. Prints the best of three timed passes in seconds (after one warm-up pass).
    /usr/bin/python3 media_header_peer.py LISTFILE
"""
import sys
import time

from mutagen.mp3 import MP3


def read_all(files):
    checksum = 0.0
    for name in files:
        audio = MP3(name)  # the stream info and the tags; without an ID3v2 tag the ID3v1 fields
        title = audio.tags.get("TIT2") if audio.tags else None
        checksum += audio.info.length + audio.info.bitrate + (len(str(title)) if title else 0)
    return checksum


def main():
    with open(sys.argv[1], encoding="utf-8") as listing:
        files = listing.read().splitlines()
    read_all(files)
    best = None
    for _ in range(3):
        start = time.perf_counter()
        read_all(files)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    print(f"{best:.6f}")


if __name__ == "__main__":
    main()
