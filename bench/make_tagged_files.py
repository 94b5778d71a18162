#!/usr/bin/python3
"""Small tagged MP3 files for the benchmarks of the tag and file-name functions: a short MPEG stream
(made once by lame) with an ID3v2.3 tag of text frames in front and an ID3v1 tag at the end, written
byte by byte so that 100,000 files take seconds. FOLDERS folders of equal share; the artist of file
i is "Artist <i // 2>", so half of the artists are distinct and every artist has two files.
    make_tagged_files.py COUNT FOLDERS TARGET
"""
import os
import struct
import subprocess
import sys
import tempfile


def text_frame(frame_id, text):
    body = b"\x01" + text.encode("utf-16")  # UTF-16 with its byte-order mark
    return frame_id + struct.pack(">I", len(body)) + b"\0\0" + body


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def id3v2(artist, title, album, track):
    frames = b"".join([text_frame(b"TPE1", artist), text_frame(b"TIT2", title), text_frame(b"TALB", album),
                       text_frame(b"TRCK", track)])
    return b"ID3\x03\x00\x00" + syncsafe(len(frames)) + frames


def id3v1(artist, title, album, track):
    def field(text, length):
        return text.encode("latin-1", "replace")[:length].ljust(length, b"\0")
    return (b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + b"2024" + field("", 28) + b"\0"
            + bytes([int(track) % 256]) + b"\xff")


def main():
    count, folders, target = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    with tempfile.TemporaryDirectory() as work:
        wav, mp3 = os.path.join(work, "s.wav"), os.path.join(work, "s.mp3")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "0.2", "sine", "440"],
                       check=True)
        subprocess.run(["lame", "--quiet", "-b", "32", wav, mp3], check=True)
        audio = open(mp3, "rb").read()
    per_folder = (count + folders - 1) // folders
    for i in range(count):
        folder = os.path.join(target, "f%04d" % (i // per_folder))
        if i % per_folder == 0:
            os.makedirs(folder, exist_ok=True)
        artist, title, album, track = "Artist %d" % (i // 2), "Title %d" % i, "Album %d" % (i // 10), str(i % 20 + 1)
        with open(os.path.join(folder, "%06d.mp3" % i), "wb") as f:
            f.write(id3v2(artist, title, album, track) + audio + id3v1(artist, title, album, track))


if __name__ == "__main__":
    main()
