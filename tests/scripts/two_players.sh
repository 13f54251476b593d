#!/usr/bin/env bash
# Two players on one server, each game on a data folder of its own: one applies and writes, the
# other accepts and answers; each finds the other among her friends, reads the other's words and
# sees both in the ranking.
set -euo pipefail
# shellcheck source=data/one_server.sh
. "$(dirname "$0")/data/one_server.sh"
# shellcheck source=data/two_games.sh
. "$here/data/two_games.sh" two_players

# Each with a name of her own, and more friendship points than any of the sample's players.
echo "player after_tutorial" >&3
echo "player set nickname \"夏鈴音\"" >&3
echo "player set minigame_point 4400" >&3
play second second_arrives.journey
second=$(code_of 0)
echo "player after_tutorial" >&3
echo "player set nickname \"林時雨\"" >&3
echo "player set minigame_point 4600" >&3
play first first_applies.journey
first=$(code_of 1)
play second second_accepts.journey
play first first_writes.journey
play second second_replies.journey
play first first_reads.journey
