#!/usr/bin/python3
"""The browser build in headless Chromium as a phone (412 x 915, pixel ratio 2.6, touch): what a player
sees and does through the page, checked through its test interface (index.html?driver=1).

  test_web.py [unittest arguments]      e.g. test_web.py Web.test_menu_shows

KESTRUNE_WEB_BUILD names the build folder (build-web/ beside this checkout by default)."""
import json
import os
import re
import sys
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import CANVAS_H, CANVAS_W, Browser, JsError, Server  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("KESTRUNE_WEB_BUILD", os.path.join(ROOT, "build-web"))


def game_links():
    """The game's outside links as the build defines them (src/layout/Links.h): name to URL, kMoreGames a list."""
    with open(os.path.join(ROOT, "src/layout/Links.h"), encoding="utf-8") as f:
        text = f.read()
    links = dict(re.findall(r'(k\w+) =\s*"([^"]*)"', text))
    links["kMoreGames"] = re.findall(r'"([^"]*)"', re.search(r"kMoreGames = \{(.*?)\};", text, re.S).group(1))
    return links


# Stand-ins for the page's outside calls, put in before the game loads: each records what it was given in
# window.sent as [what, [its arguments], the page had a user's activation then]. A browser opens a tab, or lets a
# page vibrate, only under a user's activation, so the game's calls must come while the tap's still holds.
RECORDER = """
  window.sent = [];
  const record = (what, answer) => function () {
    window.sent.push([what, Array.from(arguments), navigator.userActivation.isActive]);
    return answer;
  };
  window.open = record("open", null);
  Object.defineProperty(Clipboard.prototype, "writeText", {value: record("clipboard", Promise.resolve()), configurable: true});
  Object.defineProperty(Navigator.prototype, "vibrate", {value: record("vibrate", true), configurable: true});
"""
WITH_SHARE_SHEET = RECORDER + """
  Object.defineProperty(Navigator.prototype, "share", {value: record("share", Promise.resolve()), configurable: true});
"""
WITHOUT_SHARE_SHEET = RECORDER + """
  delete Navigator.prototype.share;
  delete Navigator.prototype.canShare;
"""
# As a page that is not secure (plain http to a phone on the network): no share sheet, no clipboard API; what
# the older copy command would take is the selected text.
WITHOUT_CLIPBOARD_API = WITHOUT_SHARE_SHEET + """
  delete Navigator.prototype.clipboard;
  document.execCommand = function (command) {
    const field = document.activeElement;
    window.sent.push([command, [field.value.slice(field.selectionStart, field.selectionEnd)], navigator.userActivation.isActive]);
    return true;
  };
"""


def returning_player_lines():
    """Through the tutorial, and today's daily reward received (the page runs on the device's clock)."""
    return ["pref set isFirstGame 1", "pref set LoginTime " + time.strftime("%Y-%m-%d %H:%M:%S"),
            "pref set DailyRewardIndex 0", "pref set DailyRewardReceive True,False,False,False,False"]


def on_stack(state, screen):
    return screen in state["stack"]


def blocks_on(state):
    return sum(1 for row in state["game"]["ids"] for i in row if i != -1)


class Web(unittest.TestCase):
    def setUp(self):
        if not os.path.exists(os.path.join(BUILD, "kestrune.wasm")):
            self.fail(f"no browser build in {BUILD}: make web")
        self.server = Server(ROOT, BUILD)
        self.browser = Browser()
        self.url = self.server.url + "index.html?driver=1"

    def tearDown(self):
        self.browser.close()
        self.server.stop()

    def start(self):
        self.browser.wait_ready(self.url)

    def stored(self):
        """Waits until every commit so far is in IndexedDB."""
        self.browser.wait_for("(() => { const s = window.kestrune.storage(); return s.kept && !s.syncing; })()",
                              what="the store's copy in IndexedDB")

    def returning_player(self, extra=()):
        """The page reloaded over a store that has been through the tutorial."""
        self.start()
        for line in returning_player_lines() + list(extra):
            self.browser.command(line)
        self.stored()
        self.start()

    def touch_drop(self, slot, row, col):
        """Drags the tray slot's shape with one finger so that its first block lands on the cell, as the
        driver's `drop` does with the pointer: the shape lifts above the finger, and keeps that offset."""
        b = self.browser
        start = self.settled(f"where slot {slot}")["at"]
        target = json.loads(b.command(f"where cell {row} {col}"))["at"]
        a = b.canvas_to_page(*start)
        b.touch("touchStart", [a])
        b.next_frames(3)
        first = json.loads(b.command(f"where slot {slot}"))["first"]
        goal = (target[0] - (first[0] - start[0]), target[1] - (first[1] - start[1]))
        end = b.canvas_to_page(*goal)
        steps = 12
        for i in range(1, steps + 1):
            t = i / steps
            b.touch("touchMove", [(a[0] + (end[0] - a[0]) * t, a[1] + (end[1] - a[1]) * t)])
            b.next_frames(1)
        b.touch("touchEnd", [])
        b.next_frames(2)

    def settled(self, line, seconds=10):
        """`where`'s answer once it holds still (a tray slides in, a screen opens with a tween)."""
        deadline = time.time() + seconds
        last = json.loads(self.browser.command(line))
        while time.time() < deadline:
            self.browser.next_frames(4)
            now = json.loads(self.browser.command(line))
            if now == last:
                return now
            last = now
        raise AssertionError(f"'{line}' kept moving: {last}")

    def classic_game(self):
        """A returning player's classic game, started from the menu with a touch; its first dump."""
        b = self.browser
        self.returning_player()
        b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu")
        self.touch_tap("MainScreen/btn-play")
        return b.wait_dump(lambda s: s["mode"] == "CLASSIC" and s["tray"] and all(s["tray"]), what="a classic game")

    def where(self, what):
        return json.loads(self.browser.command(f"where {what}"))

    def single_block_shape(self):
        """The catalogue's one-block shape, for drops placed exactly."""
        catalogue = json.loads(self.browser.command("catalogue"))["catalogue"]
        return next(shape["id"] for shape in catalogue if len(shape["blocks"]) == 1)

    def touch_tap(self, path):
        x, y = self.settled(f"where {path}")["at"]
        # Each press shuts input for a quarter of a second: a tap sooner is refused, as a player's would be.
        self.browser.wait_dump(lambda s: s["input"], what="input open again after the last press")
        self.browser.tap(x, y)

    # --- the tests ---

    def test_menu_shows(self):
        b = self.browser
        self.returning_player()
        state = b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu alone")
        self.assertIsNone(state["game"])
        # The canvas is the portrait layout's box at the phone's pixel ratio, centred on a whole device pixel, with
        # the page's bars above and below in the letterbox's colour; the page neither scrolls nor zooms.
        page = b.eval("(() => { const r = Module.canvas.getBoundingClientRect(); return {w: Module.canvas.width,"
                      " h: Module.canvas.height, left: r.left, top: r.top, cw: r.width, ch: r.height,"
                      " bars: getComputedStyle(document.body).backgroundColor,"
                      " scroll: document.scrollingElement.scrollHeight, vw: innerWidth, vh: innerHeight}; })()")
        self.assertEqual((page["vw"], page["left"]), (412, 0))
        self.assertAlmostEqual(page["cw"], 412, delta=0.5)
        self.assertAlmostEqual(page["ch"], 412 * 1280 / 720, delta=0.5)
        self.assertAlmostEqual(page["w"], 412 * 2.6, delta=2)
        self.assertAlmostEqual(page["h"], 412 * 1280 / 720 * 2.6, delta=2)
        self.assertAlmostEqual(page["top"], (915 - page["ch"]) / 2, delta=0.5)
        self.assertAlmostEqual(page["top"] * 2.6, round(page["top"] * 2.6), delta=0.05)
        self.assertEqual(page["bars"], "rgb(12, 14, 22)")
        self.assertLessEqual(page["scroll"], page["vh"])
        # Outside the test interface, none of it exists.
        b.open(self.server.url + "index.html")
        b.wait_for("Module.kestrunePage && Module.kestrunePage.firstFrameMs > 0", what="the first frame")
        self.assertEqual(b.eval("typeof window.kestrune"), "undefined")

    def test_new_player_finishes_the_tutorial_with_touch_drags(self):
        b = self.browser
        self.start()
        state = b.wait_dump(lambda s: s["mode"] == "TUTORIAL" and s["game"] and s["game"]["rows"] == 9,
                            what="the tutorial's board")
        self.assertEqual(b.eval("window.kestrune.mouseDowns || 0"), 0)
        for step in range(4):
            b.wait_dump(lambda s: s["game"] and s["game"]["tutorialStep"] == step and s["tray"] and s["tray"][0],
                        what=f"tutorial step {step} with its block in the tray")
            self.touch_drop(0, 4, 4)
            state = b.wait_dump(lambda s: on_stack(s, "TutorialComplete") or (s["game"] and s["game"]["tutorialStep"] > step),
                                what=f"tutorial step {step} done")
        b.wait_dump(lambda s: on_stack(s, "TutorialComplete"), what="the tutorial's end")
        # Each finger was taken once: the browser's own mouse events, emulated from the touches, never
        # reached the game as a second pointer.
        self.assertEqual(b.eval("window.kestrune.mouseDowns || 0"), 0)

    def test_touch_drag_places_a_shape_in_classic(self):
        b = self.browser
        self.returning_player(["seed 3"])
        b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu")
        self.touch_tap("MainScreen/btn-play")
        # The first touch let the sound start.
        b.wait_for("Module.SDL2.audioContext.state === 'running'", 10, "the sound running")
        state = b.wait_dump(lambda s: s["mode"] == "CLASSIC" and s["tray"] and all(s["tray"]), what="a classic game")
        self.assertEqual(state["moves"], 0)
        blocks = len(state["tray"][0]["types"])
        self.touch_drop(0, 4, 4)  # the middle of an empty board takes any shape
        state = b.wait_dump(lambda s: s["moves"] == 1, what="the shape placed")
        # One drag, one shape: its blocks are on the board and nothing else is.
        self.assertEqual(sum(1 for row in state["game"]["ids"] for i in row if i != -1), blocks)
        self.assertEqual(b.eval("window.kestrune.mouseDowns"), 0)

    def test_a_reload_resumes_the_saved_game_with_the_same_board(self):
        b = self.browser
        self.classic_game()
        self.touch_drop(0, 4, 4)
        before = b.wait_dump(lambda s: s["moves"] == 1, what="the shape placed")
        self.stored()
        self.start()
        self.touch_tap("MainScreen/btn-play")
        after = b.wait_dump(lambda s: s["game"] and s["game"]["ids"] == before["game"]["ids"], 15,
                            "the saved board back")
        self.assertEqual(after["score"], before["score"])

    def test_back_gesture_closes_the_pause_screen(self):
        b = self.browser
        self.classic_game()
        self.touch_tap("GamePlay/btn-pause")
        b.wait_dump(lambda s: on_stack(s, "Paused"), what="the pause screen")
        b.next_frames(45)  # as a player would, once it has opened
        b.eval("history.back()")
        state = b.wait_dump(lambda s: not on_stack(s, "Paused"), what="the pause screen closed")
        self.assertEqual(state["stack"][-1], "GamePlay")
        # The page is still there: the gesture went to the game, not away from it.
        self.assertTrue(b.eval("location.search === '?driver=1'"))

    def test_quit_from_the_menu_saves_and_leaves_a_still_screen(self):
        b = self.browser
        self.returning_player()
        b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu")
        self.touch_tap("MainScreen/btn-play")  # a first touch: the page's history entry for the back gesture
        b.wait_dump(lambda s: s["mode"] == "CLASSIC" and s["tray"] and all(s["tray"]), what="a classic game")
        self.touch_tap("GamePlay/btn-pause")
        b.wait_dump(lambda s: on_stack(s, "Paused"), what="the pause screen")
        self.touch_tap("Paused/btn-home")
        b.wait_dump(lambda s: s["stack"][-1] == "MainScreen" and s["game"] is None, what="the menu again")
        b.next_frames(30)
        b.eval("history.back()")
        b.wait_dump(lambda s: on_stack(s, "Quit-Confirm-Game"), what="the quit window")
        self.touch_tap("Quit-Confirm-Game/btn-quit")
        b.wait_for("!document.getElementById('quit-screen').hidden", what="the still screen")
        self.assertIn("play again", b.eval("document.getElementById('quit-screen').textContent"))
        frames = b.eval("window.kestrune.frames()")
        b.next_frames(10)
        self.assertEqual(b.eval("window.kestrune.frames()"), frames)  # still: the game draws no more
        self.assertRaises(JsError, b.command, "dump")
        # A tap starts it again, over what was saved.
        b.eval("window.quitPage = true; document.getElementById('quit-screen').click()")
        b.wait_for("!window.quitPage && window.kestrune && window.kestrune.ready === true", what="the game again")
        self.assertEqual(b.dump()["stack"][-1], "MainScreen")

    def test_daily_reward_survives_a_killed_browser(self):
        b = self.browser
        self.start()
        b.command("pref set isFirstGame 1")
        self.stored()
        self.start()
        state = b.wait_dump(lambda s: on_stack(s, "DailyReward"), what="the daily reward")
        coins = state["coins"]
        self.touch_tap("DailyReward/btn-receive")
        state = b.wait_dump(lambda s: s["daily"]["received"].startswith("True"), what="the reward received")
        self.assertEqual(state["coins"], coins + 30)
        time.sleep(1.5)  # the kill comes a second and a half after the reward, whatever the page did meanwhile
        b.restart()
        b.wait_ready(self.url)
        state = b.wait_dump(lambda s: s["stack"], what="the game after the kill")
        self.assertEqual(state["coins"], coins + 30)
        self.assertTrue(state["daily"]["received"].startswith("True"))
        self.assertFalse(on_stack(state, "DailyReward"))

    def test_a_kill_during_the_copy_to_indexeddb_leaves_a_whole_commit(self):
        b = self.browser
        self.start()
        b.command("pref set counter 0")
        self.stored()
        # Commits as fast as the page takes them, and the kill while a copy is under way.
        written = b.eval("""new Promise((done) => {
            let i = 0;
            const step = () => {
              window.kestrune.command("pref set counter " + ++i);
              window.kestrune.command("pref set note written " + i);
              if (i > 5 && window.kestrune.storage().copying) return done(i);
              if (i > 5000) return done(-1);
              setTimeout(step, 1);
            };
            step();
          })""")
        self.assertGreater(written, 0, "no copy was seen under way")
        b.restart()
        b.wait_ready(self.url)
        counter = json.loads(b.command("pref get counter"))["value"]
        note = json.loads(b.command("pref get note"))["value"]
        self.assertIsInstance(counter, int)
        self.assertLessEqual(counter, written)
        # Each key is a commit of its own: the copy holds a prefix of them, whole.
        self.assertIn(note, (f"written {counter}", f"written {counter - 1}") if counter > 0 else (None,))
        self.assertFalse(any("moved aside" in line or "corrupt" in line for line in b.console), b.console)

    def test_the_service_worker_keeps_every_file_and_the_game_starts_offline(self):
        b = self.browser
        b.watch_network()
        self.start()
        b.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)", what="the service worker")
        cached = b.eval("caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys())"
                        ".then((keys) => [n, keys.map((r) => new URL(r.url).pathname)]))))")
        self.assertEqual(len(cached), 1, cached)
        with open(os.path.join(BUILD, "page-files.txt"), encoding="utf-8") as f:
            built = {"/" + name.strip() for name in f if name.strip()}
        # The build's files, the page's own address among them; the worker itself the browser keeps.
        self.assertEqual(sorted(cached[0][1]), sorted(built - {"/sw.js"} | {"/"}))
        # Whatever the page asked for is among them: a file it loads and the list lacks would be missing offline.
        loaded = {urllib.parse.urlsplit(url).path for url in b.requested() if url.startswith(self.server.url)}
        self.assertLessEqual(loaded, built)
        self.assertLessEqual({"/index.html", "/kestrune.js", "/kestrune.wasm", "/kestrune.data"}, loaded)

        self.server.stop()
        b.network.clear()
        b.wait_ready(self.url)
        self.assertTrue(b.dump()["stack"])
        failed = [params for method, params in b.network if method == "Network.loadingFailed"]
        self.assertEqual(failed, [])

    def test_share_uses_the_share_sheet_or_else_the_clipboard_and_says_so(self):
        link = game_links()["kShareMenu"]
        # Both want the tap's activation still in force: a browser refuses either without it.
        cases = [("with a share sheet", WITH_SHARE_SHEET, ["share", [{"title": "Kestrune", "text": link}], True], False),
                 ("without one", WITHOUT_SHARE_SHEET, ["clipboard", [link], True], True),
                 ("without the clipboard's API either", WITHOUT_CLIPBOARD_API, ["copy", [link], True], True)]
        for name, stand_in, sent, said in cases:
            with self.subTest(name):
                b = self.browser
                b.restart()  # a fresh page set-up: the stand-ins of this case alone
                b.before_pages(stand_in)
                self.returning_player()
                b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu")
                self.touch_tap("MainScreen/btn-share")
                shares = b.wait_for("window.sent.filter((s) => ['share', 'clipboard', 'copy'].includes(s[0]))", what="the share")
                self.assertEqual(shares, [sent])
                note = json.loads(b.command("nodes MainScreen/ShareNote"))["nodes"]
                if said:
                    self.assertIn("Link copied to the clipboard", [n["text"] for n in note])
                else:
                    self.assertEqual(note, [], "a share sheet is not the clipboard")
                self.assertEqual(b.dump()["clipboard"], link)

    def test_rate_more_games_and_privacy_open_a_new_tab(self):
        links = game_links()
        b = self.browser
        b.before_pages(RECORDER)
        self.returning_player()
        b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu")
        page = b.eval("location.href")
        steps = [(["MainScreen/btn-rate"], links["kReviewGoogle"]),
                 (["MainScreen/btn-settings", "Settings/btn-privacy"], links["kPrivacyPolicy"]),
                 (["Settings/btn-more-game", "MoreGame/btn-more-game-0"], links["kMoreGames"][0]),
                 (["MoreGame/btn-more-game-1"], links["kMoreGames"][1])]
        opened = []
        for taps, url in steps:
            with self.subTest(url):
                for path in taps:
                    b.wait_dump(lambda s: s["stack"][-1] == path.split("/")[0], what=path.split("/")[0])
                    self.touch_tap(path)
                opened.append(url)
                tabs = b.wait_for(f"(() => {{ const o = window.sent.filter((s) => s[0] === 'open');"
                                  f" return o.length >= {len(opened)} && o; }})()", what=f"a tab for {url}")
                self.assertEqual(tabs[-1], ["open", [url, "_blank", "noopener"], True])
        # The game goes on in its own page: the links window closes under a finger.
        self.touch_tap("MoreGame/btn-close")
        state = b.wait_dump(lambda s: s["stack"][-1] == "Settings", what="the links window closed")
        self.assertEqual(b.eval("location.href"), page)
        self.assertEqual(state["stack"], ["MainScreen", "Settings"])

    def test_a_clear_vibrates_only_with_the_vibration_switch_on(self):
        b = self.browser
        b.before_pages(RECORDER)
        self.classic_game()
        single = self.single_block_shape()

        def clear_row():
            """A drop that completes row 0 of two colours (no single-coloured extra); what it made vibrate."""
            moves = b.dump()["moves"]
            for col in range(1, 9):
                b.command(f"fill 0 {col} {col % 2}")
            b.command(f"give 0 {single} 0")
            b.eval("window.sent.length = 0")
            self.touch_drop(0, 0, 0)
            b.wait_dump(lambda s: s["moves"] == moves + 1 and all(i == -1 for i in s["game"]["ids"][0]), what="the row cleared")
            b.next_frames(10)
            return b.eval("window.sent.filter((s) => s[0] === 'vibrate').map((s) => s[1][0])")

        # The shape's tick as it is set down, and the clear's longer buzz.
        self.assertEqual(sorted(clear_row()), [15, 40])
        self.touch_tap("GamePlay/btn-pause")
        b.wait_dump(lambda s: s["stack"][-1] == "Paused", what="the pause screen")
        self.touch_tap("Paused/btn-vibes")
        self.touch_tap("Paused/btn-close")
        b.wait_dump(lambda s: s["stack"][-1] == "GamePlay", what="the game again")
        self.assertEqual(clear_row(), [], "switched off: not even the drop's tick")

    def test_a_second_finger_is_ignored_during_a_drag(self):
        """A second finger comes down on another tray shape (or the board) while the first drags, moves away and
        lifts before or after the first: the first finger's shape lands where it lifts, and nothing else moves."""
        b = self.browser
        self.classic_game()
        single = self.single_block_shape()
        for slot in range(3):
            b.command(f"give {slot} {single} {slot}")
        cases = [("the second lifts first", 0, "slot 1", (4, 4), (7, 7), True),
                 ("the first lifts first", 1, "cell 6 6", (2, 2), (6, 6), False)]
        for name, slot, second_at, target, second_to, second_lifts_first in cases:
            with self.subTest(name):
                before = b.dump()
                start = self.settled(f"where slot {slot}")["at"]
                second_start = self.where(second_at)["at"]
                a, c = b.canvas_to_page(*start), b.canvas_to_page(*second_start)
                away = b.canvas_to_page(*self.where(f"cell {second_to[0]} {second_to[1]}")["at"])
                b.touch("touchStart", [a], ids=[0])
                b.next_frames(3)
                first = self.where(f"slot {slot}")["first"]
                cell = self.where(f"cell {target[0]} {target[1]}")["at"]
                end = b.canvas_to_page(cell[0] - (first[0] - start[0]), cell[1] - (first[1] - start[1]))
                half = ((a[0] + end[0]) / 2, (a[1] + end[1]) / 2)
                b.touch("touchMove", [half], ids=[0])
                b.next_frames(2)
                held = self.where(f"slot {slot}")["at"]
                # The second finger: down, then both move, the second towards a cell of its own.
                b.touch("touchStart", [half, c], ids=[0, 1])
                b.next_frames(3)
                for i in range(1, 7):
                    t = i / 6
                    b.touch("touchMove", [half, (c[0] + (away[0] - c[0]) * t, c[1] + (away[1] - c[1]) * t)], ids=[0, 1])
                    b.next_frames(1)
                self.assertEqual(b.dump()["moves"], before["moves"], "no drop while the first finger holds")
                self.assertEqual(self.where(f"slot {slot}")["at"], held, "the shape stays with the first finger")
                self.assertEqual(self.where(second_at)["at"], second_start, "no second drag")
                if second_lifts_first:
                    b.touch("touchEnd", [away], ids=[1])
                    b.next_frames(3)
                    self.assertEqual(b.dump()["moves"], before["moves"], "the second finger's lift drops nothing")
                for i in range(1, 7):
                    t = i / 6
                    b.touch("touchMove", [(half[0] + (end[0] - half[0]) * t, half[1] + (end[1] - half[1]) * t)], ids=[0])
                    b.next_frames(1)
                b.touch("touchEnd", [end], ids=[0])
                state = b.wait_dump(lambda s: s["moves"] == before["moves"] + 1, what="the drop")
                if not second_lifts_first:
                    b.touch("touchEnd", [])
                    b.next_frames(5)
                    state = b.dump()
                ids = state["game"]["ids"]
                self.assertNotEqual(ids[target[0]][target[1]], -1, "landed where the first finger lifted")
                self.assertEqual(ids[second_to[0]][second_to[1]], -1, "nothing where the second went")
                self.assertEqual((state["moves"], blocks_on(state)), (before["moves"] + 1, blocks_on(before) + 1))

    def test_a_shape_held_still_after_a_quick_drag_rests_where_the_finger_stopped(self):
        """Between a moving finger's moves the page carries it on; once it stops, the shape must come to rest
        above where the finger is, not a frame's way past it, and stay there while the finger holds."""
        b = self.browser
        self.classic_game()
        start = self.settled("where slot 0")["at"]
        goal = (start[0] + 200, start[1] + 450)  # the shape above it lands on the middle of the board
        a, end = b.canvas_to_page(*start), b.canvas_to_page(*goal)
        b.touch("touchStart", [a])
        b.next_frames(3)
        for i in range(1, 9):  # a move a frame, as a finger's come
            t = i / 8
            b.touch("touchMove", [(a[0] + (end[0] - a[0]) * t, a[1] + (end[1] - a[1]) * t)], wait=False)
            b.next_frames(1)
        b.next_frames(8)
        rest = self.where("slot 0")["at"]
        self.assertAlmostEqual(rest[0], goal[0], delta=1.5)
        self.assertAlmostEqual(rest[1], goal[1] + 100, delta=1.5, msg="a world unit above the finger")
        b.next_frames(8)
        self.assertEqual(self.where("slot 0")["at"], rest, "still while the finger holds")
        b.touch("touchEnd", [])
        b.wait_dump(lambda s: s["moves"] == 1, what="the drop")

    def test_a_mouse_drag_goes_on_past_the_canvas_edge(self):
        """In a desktop browser's wide window the page's bars lie beside the canvas: a shape dragged with the
        mouse over them keeps following the pointer along the canvas's edge, and still drops where it is let go."""
        b = self.browser
        width, height = 1200, 800
        b.send("Emulation.setTouchEmulationEnabled", enabled=False)
        b.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)
        scale = min(width / CANVAS_W, height / CANVAS_H)
        page = lambda x, y: (width / 2 + x * scale, height / 2 - y * scale)  # noqa: E731

        def mouse(kind, at, buttons=1):
            b.send("Input.dispatchMouseEvent", type=kind, x=at[0], y=at[1], button="left", buttons=buttons, clickCount=1)

        self.returning_player()
        b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu")
        play = page(*self.settled("where MainScreen/btn-play")["at"])
        mouse("mouseMoved", play, buttons=0)
        mouse("mousePressed", play)
        mouse("mouseReleased", play, buttons=0)
        b.wait_dump(lambda s: s["mode"] == "CLASSIC" and s["tray"] and all(s["tray"]), what="a classic game")
        start = self.settled("where slot 0")["first"]
        b.wait_dump(lambda s: s["input"], what="input open")
        a = page(*start)
        mouse("mouseMoved", a, buttons=0)
        mouse("mousePressed", a)
        b.next_frames(3)
        held = self.where("slot 0")["first"]
        cell = json.loads(b.command("where cell 4 4"))["at"]
        end = page(cell[0] - (held[0] - start[0]), cell[1] - (held[1] - start[1]))
        edge = page(-CANVAS_W / 2, 0)[0]
        heights = []
        for y in (a[1] - 150, a[1] - 250):  # over the bar left of the canvas, higher each time
            mouse("mouseMoved", (edge - 120, y))
            b.next_frames(3)
            heights.append(self.where("slot 0")["first"][1])
        self.assertGreater(heights[1], heights[0] + 50, "the shape follows the pointer over the bar")
        mouse("mouseMoved", end)
        b.next_frames(3)
        mouse("mouseReleased", end, buttons=0)
        state = b.wait_dump(lambda s: s["moves"] == 1, what="the drop where the mouse let go")
        self.assertNotEqual(state["game"]["ids"][4][4], -1)


class BadConditions(unittest.TestCase):
    """A server without the wasm type, a browser that refuses storage or service workers: the game still starts
    and plays, and says once that progress cannot be kept when it cannot."""

    def tearDown(self):
        self.browser.close()
        self.server.stop()

    def test_served_without_the_wasm_type(self):
        self.server = Server(ROOT, BUILD, no_wasm_type=True)
        self.browser = Browser()
        self.browser.wait_ready(self.server.url + "index.html?driver=1")
        self.assertEqual(self.browser.dump()["mode"], "TUTORIAL")

    def started_in(self, browser_setting):
        """A first visit's tutorial, in a browser whose page runs `browser_setting` before its own scripts."""
        self.server = Server(ROOT, BUILD)
        self.browser = b = Browser()
        b.send("Page.addScriptToEvaluateOnNewDocument", source=browser_setting)
        b.wait_ready(self.server.url + "index.html?driver=1")
        b.wait_dump(lambda s: s["game"] and s["game"]["rows"] == 9, what="the tutorial's board")
        return b

    def test_refused_storage_still_plays_and_says_so_once(self):
        # As a private window that refuses IndexedDB.
        b = self.started_in("Object.defineProperty(window, 'indexedDB', {get() { return undefined; }});")
        self.assertEqual(b.eval("document.querySelectorAll('.kestrune-note').length"), 1)
        self.assertFalse(b.eval("window.kestrune.storage().kept"))
        b.command("pref set isFirstGame 1")
        self.assertEqual(json.loads(b.command("pref get isFirstGame"))["value"], 1)
        self.assertEqual(b.eval("document.querySelectorAll('.kestrune-note').length"), 1)

    def test_a_blocked_service_worker_still_starts_and_keeps_progress(self):
        # As a browser whose settings refuse service workers for the site.
        b = self.started_in("navigator.serviceWorker.register = () => "
                            "Promise.reject(new DOMException('blocked', 'SecurityError'));")
        b.command("pref set isFirstGame 1")
        b.wait_for("(() => { const s = window.kestrune.storage(); return s.kept && !s.syncing; })()",
                   what="the store's copy in IndexedDB")
        self.assertEqual(b.eval("document.querySelectorAll('.kestrune-note').length"), 0, "progress is kept: no note")
        self.assertTrue(any("no offline copy" in line for line in b.console), "the refusal is logged")
        b.wait_ready(self.server.url + "index.html?driver=1")
        self.assertEqual(json.loads(b.command("pref get isFirstGame"))["value"], 1)


if __name__ == "__main__":
    unittest.main()
