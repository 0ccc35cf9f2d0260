#!/usr/bin/python3
"""The browser build in headless Chromium as a phone (412 x 915, pixel ratio 2.6, touch): what a player
sees and does through the page, checked through its test interface (index.html?driver=1).

  test_web.py [unittest arguments]      e.g. test_web.py Web.test_menu_shows

KESTRUNE_WEB_BUILD names the build folder (build-web/ beside this checkout by default)."""
import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, JsError, Server  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("KESTRUNE_WEB_BUILD", os.path.join(ROOT, "build-web"))


def returning_player_lines():
    """Through the tutorial, and today's daily reward received (the page runs on the device's clock)."""
    return ["pref set isFirstGame 1", "pref set LoginTime " + time.strftime("%Y-%m-%d %H:%M:%S"),
            "pref set DailyRewardIndex 0", "pref set DailyRewardReceive True,False,False,False,False"]


def on_stack(state, screen):
    return screen in state["stack"]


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

    def touch_tap(self, path):
        x, y = self.settled(f"where {path}")["at"]
        self.browser.tap(x, y)

    # --- the tests ---

    def test_menu_shows(self):
        b = self.browser
        self.returning_player()
        state = b.wait_dump(lambda s: s["stack"] == ["MainScreen"], what="the menu alone")
        self.assertIsNone(state["game"])
        # The canvas fills the phone's screen at its pixel ratio; the page neither scrolls nor zooms.
        page = b.eval("({w: Module.canvas.width, h: Module.canvas.height, cw: Module.canvas.clientWidth,"
                      " scroll: document.scrollingElement.scrollHeight, vw: innerWidth, vh: innerHeight})")
        self.assertEqual((page["cw"], page["vw"]), (412, 412))
        self.assertAlmostEqual(page["w"], 412 * 2.6, delta=2)
        self.assertAlmostEqual(page["h"], 915 * 2.6, delta=2)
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

    def test_starts_offline_from_the_service_worker(self):
        b = self.browser
        self.start()
        b.wait_for("navigator.serviceWorker.ready.then((r) => !!r.active)", what="the service worker")
        b.wait_for("caches.keys().then((k) => k.length > 0 && caches.open(k[0]).then((c) => c.keys()))"
                   ".then((keys) => keys && keys.length >= 8)", what="every file cached")
        self.server.stop()
        b.wait_ready(self.url)
        self.assertTrue(b.dump()["stack"])


class BadConditions(unittest.TestCase):
    """A server without the wasm type, a browser that refuses storage: the game still starts and plays, and
    says once that progress cannot be kept."""

    def tearDown(self):
        self.browser.close()
        self.server.stop()

    def test_served_without_the_wasm_type(self):
        self.server = Server(ROOT, BUILD, no_wasm_type=True)
        self.browser = Browser()
        self.browser.wait_ready(self.server.url + "index.html?driver=1")
        self.assertEqual(self.browser.dump()["mode"], "TUTORIAL")

    def test_refused_storage_still_plays_and_says_so_once(self):
        self.server = Server(ROOT, BUILD)
        self.browser = b = Browser()
        # As a private window that refuses IndexedDB.
        b.send("Page.addScriptToEvaluateOnNewDocument",
               source="Object.defineProperty(window, 'indexedDB', {get() { return undefined; }});")
        b.wait_ready(self.server.url + "index.html?driver=1")
        b.wait_dump(lambda s: s["game"] and s["game"]["rows"] == 9, what="the tutorial's board")
        self.assertEqual(b.eval("document.querySelectorAll('.kestrune-note').length"), 1)
        self.assertFalse(b.eval("window.kestrune.storage().kept"))
        b.command("pref set isFirstGame 1")
        self.assertEqual(json.loads(b.command("pref get isFirstGame"))["value"], 1)
        self.assertEqual(b.eval("document.querySelectorAll('.kestrune-note').length"), 1)


if __name__ == "__main__":
    unittest.main()
