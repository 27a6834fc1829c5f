"""Files read through Python give the statistics, warnings (with their first places) and
errors `tevra-vrml info --json` gives for them: every fixture, and every file of the corpus."""

import pytest

import tevra
from conftest import CORPUS, FIXTURES, tool_info

BOX = ["bbox_min", "bbox_max"]


def vrml_files(folder):
    names = tuple(e + gz for e in (".wrl", ".wrz", ".vrml") for gz in ("", ".gz"))
    return sorted(p for p in folder.rglob("*") if p.is_file() and p.name.lower().endswith(names))


@pytest.mark.parametrize("folder", [FIXTURES, CORPUS], ids=["fixtures", "corpus"])
def test_statistics_are_the_tools(folder):
    files = vrml_files(folder)
    if not files:
        pytest.skip(f"no files in {folder}")
    expected = tool_info(files)
    mismatches = []
    read = 0
    for path in files:
        record = expected[str(path)]
        try:
            model = tevra.read(path)
        except tevra.ReadError as error:
            if record["ok"]:
                mismatches.append(f"{path}: Python failed ({error}), the tool read it")
            elif str(error).split("\n")[0] != record["error"]:
                mismatches.append(f"{path}: Python says {error}, the tool {record['error']}")
            continue
        read += 1
        if not record["ok"]:
            mismatches.append(f"{path}: Python read it, the tool did not ({record['error']})")
            continue
        statistics = {k: list(v) if isinstance(v, tuple) else v for k, v in model.statistics.items()}
        got = statistics
        want = {**record["counts"], **{name: record[name] for name in BOX}}
        warnings = {w.kind: w.count for w in model.warnings}
        places = {w.kind: {"file": w.file, "line": w.line, "column": w.column} for w in model.warnings if w.line is not None}
        if got != want or warnings != record["warnings"] or places != record.get("warning_places", {}):
            mismatches.append(f"{path}: {got} {warnings} {places} != {want} {record['warnings']} {record.get('warning_places')}")
    assert not mismatches, "\n".join(mismatches[:20])
    assert read > len(files) / 2
