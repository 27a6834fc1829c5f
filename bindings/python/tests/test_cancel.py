"""Reads run without the GIL, report their progress, and stop on Ctrl-C: a
KeyboardInterrupt that leaves the interpreter usable."""

import subprocess
import sys
import textwrap
import threading
import time

import pytest

import tevra
from conftest import fixture

# One face set of many points and triangles: about 60 MB, long enough to read on one
# thread that a signal comes while it is read.
POINTS_PER_BLOCK = 20000
BLOCKS = 60


@pytest.fixture(scope="module")
def large_file(tmp_path_factory):
    path = tmp_path_factory.mktemp("large") / "large.wrl"
    points = "".join(f"{i * 0.001:.6f} {i * 0.002:.6f} {i * 0.003:.6f},\n" for i in range(POINTS_PER_BLOCK))
    faces = "".join(f"{i} {i + 1} {i + 2} -1,\n" for i in range(POINTS_PER_BLOCK - 2))
    with open(path, "w") as out:
        out.write("#VRML V2.0 utf8\nShape { geometry IndexedFaceSet {\ncoord Coordinate { point [\n")
        out.write(points * BLOCKS)
        out.write("] }\ncoordIndex [\n")
        out.write(faces * BLOCKS)
        out.write("] } }\n")
    return path


def test_ctrl_c_cancels_a_read(large_file):
    # A real SIGINT, sent by a timer thread to the process while its main thread reads.
    script = textwrap.dedent(f"""
        import os, signal, sys, threading, time
        import tevra
        start = time.perf_counter()
        tevra.read({str(large_file)!r}, threads=1)
        full = time.perf_counter() - start
        threading.Timer(full / 4, os.kill, (os.getpid(), signal.SIGINT)).start()
        start = time.perf_counter()
        try:
            tevra.read({str(large_file)!r}, threads=1)
            print("not interrupted")
        except KeyboardInterrupt:
            print("interrupted", time.perf_counter() - start < full * 0.9)
        print(tevra.read({str(fixture("samples/cube.wrl"))!r}).statistics["triangles"])
    """)
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    assert result.stdout.split("\n")[:2] == ["interrupted True", "12"]


def test_progress_is_reported_up_to_one(large_file):
    fractions = []
    tevra.read(large_file, threads=1, progress=fractions.append)
    assert fractions[-1] == 1.0 and len(fractions) >= 2
    assert fractions == sorted(fractions) and 0 <= fractions[0] < 1


def test_an_exception_of_the_progress_callable_cancels_the_read(large_file):
    def stop(fraction):
        if fraction < 1:
            raise RuntimeError("enough")
    with pytest.raises(RuntimeError, match="enough"):
        tevra.read(large_file, threads=1, progress=stop)


def test_other_threads_run_while_a_file_is_read(large_file):
    ticks = []
    done = threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    thread = threading.Thread(target=tick)
    thread.start()
    time.sleep(0.01)
    start = time.perf_counter()
    model = tevra.read(large_file, threads=1)
    end = time.perf_counter()
    done.set()
    thread.join()
    assert sum(start < t < end for t in ticks) > 10
    assert model.statistics["triangles"] == (POINTS_PER_BLOCK - 2) * BLOCKS


def test_a_cancelled_write_leaves_nothing(tmp_path):
    import numpy as np
    points = np.random.default_rng(1).random((1_200_000, 3))
    model = tevra.Model.from_arrays(points, np.arange(len(points)).reshape(-1, 3))

    def stop(fraction):
        if fraction < 1:
            raise RuntimeError("enough")
    with pytest.raises(RuntimeError, match="enough"):
        tevra.write(model, tmp_path / "out.wrl", progress=stop)
    assert list(tmp_path.iterdir()) == []
