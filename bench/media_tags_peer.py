"""The peer of media_tags_bench: mutagen reading the stream info and the tags of the same files.
Prints the best of three timed passes in seconds (after one warm-up pass) and the bytes read per
file in one pass (rchar of /proc/self/io).
    /usr/bin/python3 media_tags_peer.py LISTFILE
"""
import sys
import time

from mutagen.mp3 import MP3

FIELDS = ("TIT2", "TPE1", "TALB", "TYER", "TCON", "TRCK", "TOPE", "TCOM", "WOAR", "TCOP", "TENC", "TBPM", "POPM", "PRIV")


def bytes_read():
    with open("/proc/self/io", encoding="ascii") as io:
        for line in io:
            if line.startswith("rchar:"):
                return int(line.split()[1])
    return 0


def read_all(files):
    checksum = 0
    for name in files:
        audio = MP3(name)  # the stream info and the ID3 tag with all its frames
        tags = audio.tags
        checksum += audio.info.bitrate
        for key in FIELDS:
            frames = tags.getall(key) if tags else []
            checksum += len(str(frames[0])) if frames else 0
        checksum += len(tags.getall("COMM")) if tags else 0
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
    best = min(times)
    print(f"{best:.6f} {per_file:.0f}")


if __name__ == "__main__":
    main()
