"""What the read peers of the tag benchmarks share: the bytes read so far and the timed passes."""
import sys
import time


def bytes_read():
    with open("/proc/self/io", encoding="ascii") as io:
        for line in io:
            if line.startswith("rchar:"):
                return int(line.split()[1])
    return 0


def run(read_all):
    """Reads the files listed in argv[1] once to warm up, then prints the best of three timed passes in
    seconds and the bytes one pass read per file."""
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
