"""The peer of media_tags_bench: mutagen reading the stream info and the tags of the same files.
Prints the best of three timed passes in seconds (after one warm-up pass) and the bytes read per
file in one pass (rchar of /proc/self/io).
    /usr/bin/python3 media_tags_peer.py LISTFILE
"""
import read_peer
from mutagen.mp3 import MP3

FIELDS = ("TIT2", "TPE1", "TALB", "TYER", "TCON", "TRCK", "TOPE", "TCOM", "WOAR", "TCOP", "TENC", "TBPM", "POPM", "PRIV")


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


if __name__ == "__main__":
    read_peer.run(read_all)
