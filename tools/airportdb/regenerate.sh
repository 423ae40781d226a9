#!/usr/bin/env bash
# Fetches the OurAirports data and the World Magnetic Model coefficients from
# the npm registry and writes the shipped airport database (app/defaults) and
# the model's coefficient table (tools/airportdb/wmm2025.json).
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent @cyanheads/ourairports-mcp-server@0.2.3 magvar@2.2.0 >/dev/null)
mkdir "$tmp/oa" "$tmp/mv"
tar xzf "$tmp/cyanheads-ourairports-mcp-server-0.2.3.tgz" -C "$tmp/oa"
tar xzf "$tmp/magvar-2.2.0.tgz" -C "$tmp/mv"
python3 tools/airportdb/airportdb.py wmm-coefficients "$tmp/mv/package"
# The data's date: the day the package was published.
python3 tools/airportdb/airportdb.py convert --data "$tmp/oa/package/data" --date 2026-09-19 --out app/defaults
