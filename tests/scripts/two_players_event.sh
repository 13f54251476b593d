#!/usr/bin/env bash
# Two players of the events on one server, each game on a data folder of its own: one applies in
# the scenario event, the other accepts; each finds the other among the event's friends and not
# among the hub's, and among the help friends of the event's lesson, where the first is helped by
# the second, who then rests. Both see the same two at the top of the event's ranking. Ten days on,
# a vote by the first in the keepers' election shows in the second's rankings of the vote, at the places
# that the first finds there.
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
play first first_helped.journey
# A control sets the points of the one who played last.
echo "player set scenario_event_parameter 99000" >&3
play second second_helped.journey
echo "player set scenario_event_parameter 98000" >&3
play first ranks.journey
play second ranks.journey
echo "server clock advance 10d" >&3
play first first_votes.journey
play second second_sees_vote.journey
play first first_sees_vote.journey
