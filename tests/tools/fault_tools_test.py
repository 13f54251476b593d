"""The fault tools' own reasoning: where a road is spoiled, which places the wide run tries, and
which figures a kill may leave."""

import random
import re
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/faults"))

import ends
import kills
import replies
from harness import STRIKE, Failure, Request, Skipped, read_road, with_strike


class RoadTest(unittest.TestCase):
    def write(self, text):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        leg = Path(folder.name, "road.journey")
        leg.write_text(text, encoding="utf-8")
        return leg

    def test_a_road_in_one_process_is_spoiled_from_its_start(self):
        road = read_road(self.write("player named\ntap StartButton\n"))
        self.assertEqual(with_strike(road, ["sabotage 0 drop a/b"])[0], "sabotage 0 drop a/b")

    def test_a_road_that_goes_on_in_a_new_process_is_spoiled_after_its_last_restart(self):
        text = "include ../steps/to_home.journey\nrestart\ntap A\nkill\ninclude ../steps/x.journey\n"
        lines = with_strike(read_road(self.write(text)), ["list-requests"])
        self.assertEqual(lines, ["include steps/to_home.journey", "restart", "tap A", "kill",
                                 "list-requests", "include steps/x.journey"])


class EndsTest(unittest.TestCase):
    def test_the_roads_through_the_events_are_those_of_the_main_road_that_play_them(self):
        roads = Path(__file__).resolve().parents[1] / "journeys/main_road"
        taken = {leg.stem for leg in roads.glob("*.journey") if re.search(ends.EVENT_ROADS, leg.stem)}
        for road in ("45_event_epilogue", "50_collect_touch", "52_elect", *ends.ROAD_EVENTS):
            self.assertIn(road, taken)
        self.assertNotIn("29_friends", taken)

    def test_each_event_screen_ends_where_the_player_sits_on_it_and_in_its_own_event(self):
        vote = [Request(10, 1, "EventTopScene", "event/list"),
                Request(20, 2, "ElectEventMypageScene", "collect/user/status"),
                Request(20, 2, "ElectEventMypageScene", "/packages/p/1.zip"),
                Request(30, 3, "ElectEventMypageScene", "collect/user/status"),
                Request(40, 4, "ElectEventMypageScene", "collect/item/use"),
                Request(50, 5, "ElectEventRankingScene", "collect/ranking/list")]
        harbour = [Request(10, 1, "EventScenarioEventMypageScene", "event/user/status"),
                   Request(20, 2, "ElectEventMypageScene", "collect/item/use")]
        listings = [("52_elect", vote), ("53_elect_lists", harbour)]
        picked = [ends.pick_places(listings, random.Random(seed)) for seed in range(40)]
        # A screen that sends one batch ends there, in the event that the road shows on it.
        for places in picked:
            self.assertEqual(places[("ElectEventRankingScene", "keeper_election")],
                             ("52_elect", "collect/ranking/list", 0))
            self.assertEqual(places[("EventScenarioEventMypageScene", "harbour_vote")],
                             ("53_elect_lists", "event/user/status", 0))
        # Past the batch that brought the page up, on any road that shows it, as the seed picks.
        self.assertEqual({places[("ElectEventMypageScene", "keeper_election")] for places in picked},
                         {("52_elect", "collect/user/status", 1), ("52_elect", "collect/item/use", 0),
                          ("53_elect_lists", "collect/item/use", 0)})

    def test_the_reference_keeps_from_the_server_what_the_end_refused_beside_the_struck_request(self):
        struck = Request(40, 5, "EventScenarioEventMypageScene", "event/story/list")
        cases = [
            ("alone", [struck], []),
            ("before it", [Request(40, 4, "S", "event/user/status"), struck], []),
            ("in an earlier frame", [struck, Request(39, 6, "S", "event/user/status")], []),
            ("not the event's", [struck, Request(40, 6, "S", "user/status")], []),
            ("after it", [Request(12, 1, "S", "event/user/status"), struck,
                          Request(40, 6, "S", "event/user/status"),
                          Request(40, 6, "S", "event/item/list")],
             ["server after 1 drop event/user/status"]),
            # Counted once the struck request's own drop has struck.
            ("of its action", [Request(30, 2, "S", "event/story/list"),
                               Request(31, 3, "S", "event/story/list"), struck,
                               Request(40, 6, "S", "event/story/list")],
             ["server after 0 drop event/story/list"]),
        ]
        for name, requests, controls in cases:
            with self.subTest(name):
                spared = sum(1 for request in requests[:requests.index(struck)]
                             if request.action == struck.action)
                self.assertEqual(ends.refused_beside(requests, struck.action, spared), controls)


class PlacesTest(unittest.TestCase):
    def test_the_seed_picks_which_request_stands_for_a_place(self):
        first = [Request(10, 1, "A", "x/a"), Request(11, 2, "A", "x/a"), Request(12, 3, "A", "x/a"),
                 Request(13, 4, "A", "x/a"), Request(20, 5, "A", "/packages/p/1.png"),
                 Request(21, 6, "A", "/packages/p/2.png")]
        second = [Request(5, 1, "A", "x/a")]
        listings = [(("first",), first), (("second",), second)]
        picked = [replies.pick_places(listings, random.Random(seed)) for seed in range(40)]
        # The folder's pictures, and the action's first, second and later turns in the scene.
        self.assertTrue(all(len(places) == 4 for places in picked))
        chosen = {(place.road[0], place.request.frame) for places in picked for place in places}
        # Either picture, the first turn on either road, the second, and any later one.
        self.assertEqual(chosen, {("first", 20), ("first", 21), ("first", 10), ("second", 5),
                                  ("first", 11), ("first", 12), ("first", 13)})

    def test_a_screen_that_sells_the_events_goods_ends_it_under_a_purchase_too(self):
        epilogues = [Request(10, 1, "EventScenarioEventEpilogShopScene", "event/epilogue/get"),
                     Request(20, 2, "EventScenarioEventEpilogShopScene", "shop/buyitem"),
                     Request(30, 3, "EventScenarioEventEpilogShopScene", "event/bonus/specialitem"),
                     Request(40, 4, "ItemShopScene", "shop/buyitem")]
        listing = [("45_event_epilogue", epilogues)]
        self.assertEqual(ends.pick_places(listing, random.Random(1), ends.SHOP_ACTIONS), {
            ("EventScenarioEventEpilogShopScene", "star_night"):
                ("45_event_epilogue", "shop/buyitem", 0),
        })
        # Its own requests still end it as before.
        places = ends.pick_places(listing, random.Random(1))
        self.assertEqual(places[("EventScenarioEventEpilogShopScene", "star_night")],
                         ("45_event_epilogue", "event/bonus/specialitem", 0))


class WideTest(unittest.TestCase):
    def test_every_place_is_tried_once_the_faults_take_turns_and_each_batch_loses_a_reply(self):
        requests = [Request(10, 1, "A", "x/a"), Request(10, 1, "A", "x/b"),
                    Request(20, 2, "B", "x/c"), Request(30, 3, "B", "/packages/p/1.zip")]
        places = [replies.Place((STRIKE,), request, 0) for request in requests]
        options = SimpleNamespace(build=Path("."), seed=1, long=False, wide=True)
        names = [name for name, _ in replies.pick_cases(options, places, {(STRIKE,): []})]
        spoiled = [name for name in names if not name.endswith("reply lost")]
        self.assertEqual(len(spoiled), len(places))
        for place in places:
            self.assertEqual(sum(place.request.action in name for name in spoiled), 1, names)
        # A file takes only the faults of the exchange; the others are spread over the faults.
        self.assertGreater(len({name.rsplit("#1 ", 1)[1] for name in spoiled}), 2, names)
        # A lost reply strikes a whole batch of actions, and a file's loss would change nothing.
        self.assertEqual(sorted(set(names) - set(spoiled)),
                         ["A x/a #1 reply lost", "B x/c #1 reply lost"])

    def test_a_retry_may_change_only_the_times(self):
        before = [{"gold": 2700, "items": {"ticket": {"count": 46, "opened_at": "a time"}}}]
        cases = [
            (before, []),
            ([{"gold": 2400, "items": {"ticket": {"count": 47, "opened_at": "a time"}}}],
             ["accounts[0].gold: 2700 without the fault, 2400 with it",
              "accounts[0].items.ticket.count: 46 without the fault, 47 with it"]),
            ([before[0] | {"history": [1]}],
             ["accounts[0].history: None without the fault, [1] with it"]),
            ([*before, *before], [f"accounts: {before} without the fault, {before * 2} with it"]),
        ]
        for after, found in cases:
            with self.subTest(after=after):
                self.assertEqual(list(replies.differences(before, after)), found)


class FiguresTest(unittest.TestCase):
    def test_times_do_not_count_and_other_numbers_do(self):
        state = {"items": {"ticket": {"count": 45, "opened_at": 1798522294}}, "gold": 300}
        self.assertEqual(kills.without_times(state),
                         {"items": {"ticket": {"count": 45, "opened_at": "a time"}}, "gold": 300})

    def test_a_kill_may_leave_only_what_some_place_of_the_road_held(self):
        before = {1: {key: None for key in kills.FIGURES} | {"gold": 3000}}
        after = {1: before[1] | {"gold": 2400, "items": {"ticket": 47}}}
        states = [before, after]
        kills.require_one_of(states, after, "after the kill")
        charged_twice = {1: before[1] | {"gold": 1800, "items": {"ticket": 47}}}
        with self.assertRaisesRegex(Failure, "gold: \\[2400, 1800\\]"):
            kills.require_one_of(states, charged_twice, "after the kill")

    def test_a_switch_of_accounts_leaves_one_account_whole_on_the_device(self):
        own = {"player_name": "艾琳", "google_user_email": None, "key_name_list": "storyListFlg"}
        other = {"player_name": "", "google_user_email": "mei@example.invalid",
                 "key_name_list": None}
        states = [own, other]
        holder, free = {"sign_in_account_provider_id": "mei"}, {}
        cases = [
            (own, free, None),
            (other, holder, None),
            (own | {"player_name": ""}, free, "a mix of accounts"),
            (other | {"google_user_email": None}, free, "a mix of accounts"),
            (own, holder, "another account's data"),
            (other, free, "another account's data"),
        ]
        for kept, account, fault in cases:
            with self.subTest(kept=kept, account=account):
                if fault:
                    with self.assertRaisesRegex(Failure, fault):
                        kills.require_whole_account(states, kept, account)
                else:
                    kills.require_whole_account(states, kept, account)


class KilledTest(unittest.TestCase):
    def test_a_kill_that_outlasts_the_process_is_skipped_only_where_the_driver_says_so(self):
        killed = SimpleNamespace(returncode=1, stdout="request 3\nFAILED: Killed\n")
        kills.require_killed(killed, "kill-at 233 16090")
        outlived = SimpleNamespace(returncode=0, stdout="ended-before-kill 233 9120\n")
        with self.assertRaisesRegex(Skipped, "ended 9120 µs after frame 233, before the kill 16090"):
            kills.require_killed(outlived, "kill-at 233 16090")
        # Its frame never came, or the journey failed on its own.
        for result in (SimpleNamespace(returncode=0, stdout=""),
                       SimpleNamespace(returncode=1, stdout="ended-before-kill 233 9120\n")):
            with self.subTest(result=result), self.assertRaises(Failure):
                kills.require_killed(result, "kill-at 233 16090")


if __name__ == "__main__":
    unittest.main()
