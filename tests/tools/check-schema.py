#!/usr/bin/env python3
"""Validates JSON reports against docs/report-schema.json (Debian: python3-jsonschema).

  check-schema.py SCHEMA REPORT...

Fails, naming the report and the member, on the first report the schema refuses; fails too when
the schema takes a report that lost a required member or a member of the wrong type, so a schema
that accepts everything is caught.
"""

import copy
import json
import sys

try:
    import jsonschema
except ImportError:
    sys.exit("check-schema: the jsonschema module is missing (Debian: python3-jsonschema)")


def errors(validator, report):
    return sorted(validator.iter_errors(report), key=lambda e: list(e.absolute_path))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    reports = sys.argv[2:]
    failed = False
    for path in reports:
        with open(path, encoding="utf-8") as f:  # fails on anything that is not UTF-8
            report = json.load(f)
        for e in errors(validator, report):
            failed = True
            where = "/".join(str(p) for p in e.absolute_path) or "(top)"
            print(f"{path}: {where}: {e.message}", file=sys.stderr)
    if failed:
        sys.exit(1)

    # Faults the schema must refuse, made from the first report.
    with open(reports[0], encoding="utf-8") as f:
        good = json.load(f)
    faults = {
        "no schemaVersion": lambda r: r.pop("schemaVersion"),
        "schemaVersion 2": lambda r: r.update(schemaVersion=2),
        "a vendor id that is a number": lambda r: r["processors"][0]["vendor"].update(id=5),
        "no processors": lambda r: r.update(processors=[]),
        "a cache without its size": lambda r: r["processors"][0]["caches"]["level2"].pop("size"),
        "an error with more than its text": lambda r: r["processors"][0].update(vendor={"error": "x", "more": 1}),
    }
    for what, spoil in faults.items():
        bad = copy.deepcopy(good)
        spoil(bad)
        if not errors(validator, bad):
            print(f"the schema takes a report with {what}", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
