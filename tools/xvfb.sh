#!/usr/bin/env bash
# Runs a command on a fresh virtual display (1280x800, 24 bits).
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
