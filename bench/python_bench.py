"""The Python package against C++: the same read of a generated file (100 MB by
default) from C++ and from Python, time and peak resident memory side by side, and the
resident memory around 10 000 reads and releases of a small file.

    tevra-bench-python [--mb N] [--rounds N] [--cycles N] [--dir DIR]

Each round runs the C++ reference and a Python process in turn, one read each (the file
is in the page cache from its generation), and takes the best time and the lowest peak
of each. The peaks are shown whole and less what the process
holds before it reads (the interpreter, numpy, the libraries): that difference is the
read's own memory.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))

PYTHON_READ = textwrap.dedent("""
    import sys, time
    import tevra
    def rss():
        with open("/proc/self/status") as status:
            return next(int(l.split()[1]) for l in status if l.startswith("VmRSS:"))
    before = rss()
    start = time.perf_counter()
    model = tevra.read(sys.argv[1])
    print(time.perf_counter() - start, before)
""")

PYTHON_CYCLES = textwrap.dedent("""
    import sys
    import tevra
    def rss():
        with open("/proc/self/status") as status:
            return next(int(l.split()[1]) for l in status if l.startswith("VmRSS:"))
    path, cycles = sys.argv[1], int(sys.argv[2])
    def cycle():
        model = tevra.read(path)
        model.statistics, model.parts[0].points, model.flat()
    for _ in range(cycles // 10):
        cycle()
    before = rss()
    for _ in range(cycles):
        cycle()
    print(before, rss())
""")


def run(command):
    """Output and peak resident memory (kB) of one process."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return output, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="the build's bin folder")
    parser.add_argument("--mb", type=int, default=100)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cycles", type=int, default=10000)
    parser.add_argument("--dir")
    parser.add_argument("--small", default=os.path.join(HERE, "..", "tests", "fixtures", "samples", "cube.wrl"))
    options = parser.parse_args()
    folder = options.dir or tempfile.mkdtemp(prefix="tevra-bench-python.")
    path = os.path.join(folder, "generated.wrl")
    subprocess.run([os.path.join(options.bin, "tevra-generate-vrml"), path, str(options.mb)], check=True, stdout=subprocess.DEVNULL)
    reference = os.path.join(options.bin, "tevra-bench-bindings-reference")
    print(f"file: {os.path.getsize(path)} bytes; {os.cpu_count()} cores; {options.rounds} rounds")

    cpp_times, cpp_peaks, cpp_before, py_times, py_peaks, py_before = [], [], [], [], [], []
    for _ in range(options.rounds):
        output, peak = run([reference, "read", path, "1"])
        words = output.split()
        cpp_times.append(float(words[1]) + float(words[3]) + float(words[7]))
        cpp_peaks.append(peak)
        cpp_before.append(int(words[5]))
        output, peak = run([sys.executable, "-c", PYTHON_READ, path])
        seconds, before = output.split()
        py_times.append(float(seconds))
        py_before.append(int(before))
        py_peaks.append(peak)
    cpp_time, py_time = min(cpp_times), min(py_times)
    cpp_peak, py_peak = min(cpp_peaks), min(py_peaks)
    cpp_base, py_base = min(cpp_before), min(py_before)
    print("seconds: ReadFile, Transfer and the reader freed in C++; tevra.read in Python")
    print(f"{'':10} {'seconds':>16} {'peak kB':>10} {'before kB':>10} {'read kB':>10}")
    print(f"{'C++':10} {cpp_time:16.4f} {cpp_peak:10} {cpp_base:10} {cpp_peak - cpp_base:10}")
    print(f"{'Python':10} {py_time:16.4f} {py_peak:10} {py_base:10} {py_peak - py_base:10}")
    print(f"{'vs C++':10} {100 * (py_time / cpp_time - 1):+15.1f}% {100 * (py_peak / cpp_peak - 1):+9.1f}% "
          f"{'':10} {100 * ((py_peak - py_base) / (cpp_peak - cpp_base) - 1):+9.1f}%")

    bound_kb = 2048
    output, _ = run([sys.executable, "-c", PYTHON_CYCLES, options.small, str(options.cycles)])
    before, after = map(int, output.split())
    verdict = "ok" if after - before <= bound_kb else "OVER"
    print(f"{options.cycles} reads and releases of {os.path.basename(options.small)} (with statistics, a view and flat()): "
          f"resident {before} -> {after} kB, growth {after - before} kB, bound {bound_kb} kB: {verdict}")
    if not options.dir:
        os.remove(path)
        os.rmdir(folder)
    return 0 if verdict == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
