#!/usr/bin/python3
"""A tree of tagged MP3 files, and what the tag and file-name functions should make of it, derived
independently: the tags as mutagen reads them (ID3v2) and the raw ID3v1 bytes.

  tagged_tree.py make ROOT            writes the files (lame for the audio, mutagen for the tags)
  tagged_tree.py names ROOT           JSON {sha256: {"dir", "base", "ext", "path"}} for names-from-tags
                                      (base null: the file keeps its path)
  tagged_tree.py sort-tags ROOT       JSON {sha256: expected relative path} for sort-by-tags
  tagged_tree.py sort-names ROOT      JSON {sha256: expected relative path} for sort-by-names
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

from mutagen.id3 import ID3, TALB, TIT2, TPE1, TRCK, delete

NAME_MAX = 255
FORBIDDEN = '"*/:<>?\\|'

# (relative path, artist, title, album, kind): kind "v2+v1" both tags, "v1" only ID3v1.
FILES = [
    ("in/a1.mp3", "ABBA", "Waterloo", "One", "v2+v1"),
    ("in/a2.mp3", "ABBA", "Waterloo", "Two", "v2+v1"),
    ("in/sub/a3.mp3", "ABBA", "SOS", "Three", "v2+v1"),
    ("in/sub/a4.mp3", "ABBA", "Waterloo", "Four", "v2+v1"),
    ("in/b1.mp3", "AC/DC", "Live?", "x", "v2+v1"),
    ("in/b2.mp3", "AC/DC", "T.N.T.", "y", "v2+v1"),
    ("in/c1.mp3", 'Say "Hi"', "it's <here>", "z", "v2+v1"),
    ("in/d1.mp3", ". ...", "...", "1", "v2+v1"),
    ("in/d2.mp3", ". ...", "..", "2", "v2+v1"),
    ("in/e1.mp3", "Ä" * 60, "ö" * 60, "long", "v2+v1"),
    ("in/e2.mp3", "Ä" * 60, "ü" * 10, "long", "v2+v1"),
    ("in/f1.mp3", "Ü" * 70, "ß" * 70, "too long", "v2+v1"),
    ("in/g1.mp3", "Queen", "Innuendo", "solo", "v1"),
    ("in/h1.mp3", "", "Only Title", "none", "v2+v1"),
    ("in/i1.mp3", "Ярослав", "Песня", "кириллица", "v2+v1"),
    ("in/Beatles - Help.mp3", "", "", "", "v2+v1"),
    ("in/Beatles - Yesterday.mp3", "", "", "", "v2+v1"),
    ("in/AB-CD.mp3", "", "", "", "v2+v1"),
    ("in/Solo_Song.mp3", "", "", "", "v2+v1"),
]


def make(root):
    with tempfile.TemporaryDirectory() as work:
        wav, mp3 = os.path.join(work, "s.wav"), os.path.join(work, "s.mp3")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "0.3", "sine", "440"],
                       check=True)
        subprocess.run(["lame", "--quiet", "-b", "64", wav, mp3], check=True)
        audio = open(mp3, "rb").read()
    for number, (relative, artist, title, album, kind) in enumerate(FILES):
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(audio)
        tags = ID3()
        for frame, text in ((TPE1, artist), (TIT2, title), (TALB, album)):
            if text:
                tags.add(frame(encoding=1, text=[text]))
        tags.add(TRCK(encoding=0, text=[str(number + 1)]))
        tags.save(path, v1=2, v2_version=3)
        if kind == "v1":
            delete(path, delete_v1=False, delete_v2=True)


def id3v1(path):
    with open(path, "rb") as f:
        f.seek(-128, 2)
        tail = f.read(128)
    if not tail.startswith(b"TAG"):
        return {}

    def text(start, length):
        raw = tail[start:start + length].split(b"\0")[0]
        return raw.decode("cp1252", errors="replace").strip()
    return {"artist": text(33, 30), "title": text(3, 30), "album": text(63, 30)}


def id3v2(path):
    try:
        tags = ID3(path, load_v1=False)
    except Exception:
        return {}
    values = {}
    for key, frame in (("artist", "TPE1"), ("title", "TIT2"), ("album", "TALB")):
        if frame in tags:
            values[key] = "/".join(tags[frame].text).strip()
    return values


def values(path):
    """The fields as the functions take them: ID3v1 when not blank, replaced by ID3v2 when not blank."""
    result = {"artist": "", "title": "", "album": ""}
    for source in (id3v1(path), id3v2(path)):
        for key, value in source.items():
            if value.strip():
                result[key] = value.strip()
    return result


def safe_file_name(text, replacement=" "):
    name = "".join(replacement if c in FORBIDDEN else c for c in text.strip() if ord(c) >= 32)
    if name.startswith("."):
        name = replacement + name[1:]
    if name.endswith("."):
        name = name[:-1] + replacement
    name = name.strip()
    if name and set(name) == {"."}:
        name = "_" * len(name)
    return name


def name_from_text(text):
    return "" if all(c == "." or c.isspace() for c in text) else safe_file_name(text)


def files(root):
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            yield path, os.path.relpath(path, root), hashlib.sha256(open(path, "rb").read()).hexdigest()


def names(root):
    expected = {}
    for path, relative, digest in files(root):
        v = values(path)
        folder, name = os.path.split(relative)
        ext = os.path.splitext(name)[1]
        base = name_from_text("-".join([v["artist"], v["title"]]).strip()) if v["artist"] and v["title"] else ""
        renamed = base and len((base + ext).encode()) <= NAME_MAX and (base + ext).upper() != name.upper()
        expected[digest] = {"dir": folder, "base": base if renamed else None, "ext": ext, "path": relative}
    return expected


def upper_de(text):
    return "".join(c.upper() if ("a" <= c <= "z" or c in "äöü") else c for c in text)


def placed(members, folder_of):
    """Groups of two or more files move into their folder; a group's only file stays."""
    groups = {}
    for digest, relative, key in members:
        if key:
            groups.setdefault(upper_de(os.path.join(os.path.dirname(relative), key)), []).append(digest)
    expected = {}
    for digest, relative, key in members:
        group = groups.get(upper_de(os.path.join(os.path.dirname(relative), key))) if key else None
        expected[digest] = folder_of(relative, key) if group and len(group) > 1 else relative
    return expected


def into(relative, key):
    folder, name = os.path.split(relative)
    return os.path.join(folder, key, name)


def sort_tags(root):
    return placed([(d, r, name_from_text(values(p)["artist"])) for p, r, d in files(root)], into)


def name_key(name, separators="-_", minimum=3):
    name = name.strip()
    for position, c in enumerate(name, 1):
        if c in separators and position > minimum:
            key = name_from_text(name[:position - 1])
            return key if len(key) >= 2 else ""
    return ""


def sort_names(root):
    return placed([(d, r, name_key(os.path.basename(r))) for p, r, d in files(root)], into)


if __name__ == "__main__":
    command, root = sys.argv[1], sys.argv[2]
    if command == "make":
        make(root)
    else:
        print(json.dumps({"names": names, "sort-tags": sort_tags, "sort-names": sort_names}[command](root),
                         ensure_ascii=False))
