#!/usr/bin/env bash
# Two players of the scenario event on one server, each game on a data folder of its own: one
# applies in the event, the other accepts; each finds the other among the event's friends and not
# among the hub's.
set -euo pipefail
# shellcheck source=data/one_server.sh
. "$(dirname "$0")/data/one_server.sh"
# shellcheck source=data/two_games.sh
. "$here/data/two_games.sh" two_players_event

echo "player after_tutorial" >&3
echo "player set nickname \"夏鈴音\"" >&3
play second second_enters.journey
second=$(code_of 0)
echo "player after_tutorial" >&3
echo "player set nickname \"林時雨\"" >&3
play first first_applies.journey
first=$(code_of 1)
play second second_accepts.journey
play first first_sees.journey
