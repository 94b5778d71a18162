"""The peer of flac_tags_bench: mutagen reading the stream info and the comments of the same files.
Prints the best of three timed passes in seconds (after one warm-up pass) and the bytes read per
file in one pass (rchar of /proc/self/io).
    /usr/bin/python3 flac_tags_peer.py LISTFILE
"""
import read_peer
from mutagen.flac import FLAC

FIELDS = ("TITLE", "ARTIST", "ALBUM", "TRACKNUMBER", "GENRE", "DATE", "COPYRIGHT", "PERFORMER", "COMPOSER",
          "COMMENT", "BPM", "ENCODER")


def read_all(files):
    checksum = 0
    for name in files:
        audio = FLAC(name)  # the stream info and every metadata block
        checksum += audio.info.sample_rate
        for key in FIELDS:
            values = audio.get(key, [])
            checksum += len(values[0]) if values else 0
    return checksum


if __name__ == "__main__":
    read_peer.run(read_all)
