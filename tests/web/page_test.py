#!/usr/bin/python3
"""The browser build's page in headless Chromium, driven by Selenium as a player would use it.

  page_test.py [unittest arguments, e.g. PageTest.test_whole_match_with_keys]

Read from the environment:
  YONTAKU_SITE       the page's folder (build-web/site)
  YONTAKU_NODE       node, and YONTAKU_TOOL the browser build's yontaku-quizdata.js, to write question files
  YONTAKU_QUESTIONS  data/questions.tsv (the bundled questions)
  YONTAKU_VERSION    the game's version
  YONTAKU_LINUX_BUILD  a Linux build folder with the tests (the title picture); the title test
                       is skipped without it
"""
import base64
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

SITE = os.environ.get("YONTAKU_SITE", "")
QUESTIONS = pathlib.Path(os.environ.get("YONTAKU_QUESTIONS", ""))
CAPTION = browser.CAPTION % os.environ.get("YONTAKU_VERSION", "")
# The first record names no "<>" between question and choices; the second has too few fields.
BROKEN_FILE = b"0,4142<>4344\r\n7,12345\r\n"
GREEN = 0x00FF00


def green_line(p):
    """The extras title's line "S：設定　M：音…"."""
    return p.count(16, 296, 300, 312, GREEN)


def extras_title(p):
    return browser.is_title(p) and green_line(p) > 50


def is_review_list(p):
    """The review's first page: 「ふ　り　か　え　り」 in cyan above the list of the questions."""
    return p.count(248, 4, 400, 22, browser.CYAN) > 50 and not browser.is_question(p)


def is_records(p):
    """The records screen: 「成　績」 in cyan at its top."""
    return p.count(280, 4, 360, 22, browser.CYAN) > 30 and not browser.is_title(p)


def read_bmp(path):
    """(width, height, rows of 0xRRGGBB) from a 24- or 32-bit BMP file as SDL_SaveBMP writes it."""
    data = pathlib.Path(path).read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for r in range(abs(height)):
        y = r if height < 0 else abs(height) - 1 - r
        row = data[offset + y * stride:]
        rows.append([row[x * step + 2] << 16 | row[x * step + 1] << 8 | row[x * step] for x in range(width)])
    return width, abs(height), rows


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not SITE:
            raise unittest.SkipTest("YONTAKU_SITE is not set")
        cls.server = browser.Server(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.browser = browser.Browser()
        self.driver = self.browser.driver
        self.folder = tempfile.TemporaryDirectory(prefix="yontaku-web-test-")

    def tearDown(self):
        self.browser.close()
        self.folder.cleanup()

    def open_page(self):
        self.driver.get(self.server.url)

    def on_title(self):
        picture = self.browser.wait_for(browser.is_title, 20)
        self.assertIsNotNone(picture, "the title did not come; failure: " + self.failure_text())
        return picture

    def failure_text(self):
        # One script, so that a reload between finding the box and reading it cannot interfere.
        return self.driver.execute_script(
            "const box = document.getElementById('failure'); return box && !box.hidden ? box.innerText : '';")

    def wait_for_title_text(self, text):
        try:
            WebDriverWait(self.driver, 20).until(lambda d: d.title == text)
        except Exception:
            self.fail("page title %r, not %r" % (self.driver.title, text))

    def question_file(self, lines, size=None):
        """A question file of the bundled questions' first `lines` lines, written by the tool; with
        `size`, of as many of them again and again as make a file of about that many bytes."""
        rows = QUESTIONS.read_text(encoding="utf-8").splitlines(True)
        if size:
            # Each question made longer by 3,000 characters (12 KB scrambled) and numbered.
            long_rows = []
            for n in range(size // 12000 + 1):
                fields = rows[n % len(rows)].split("\t")
                fields[1] += "（%d）%s" % (n, "あ" * 3000)
                long_rows.append("\t".join(fields))
            rows = long_rows
        else:
            rows = rows[:lines]
        self.lines_written = len(rows)
        tsv = pathlib.Path(self.folder.name, "mine.tsv")
        tsv.write_text("".join(rows), encoding="utf-8")
        dat = pathlib.Path(self.folder.name, "mine.dat")
        subprocess.run([os.environ["YONTAKU_NODE"], os.environ["YONTAKU_TOOL"], "encode", str(tsv), "-o", str(dat)],
                       check=True)
        return dat

    def open_file_through_page(self, path):
        """What the button 「問題ファイルを開く」 does with the chosen file; the page reloads."""
        self.assertEqual(self.driver.find_element(By.ID, "open-file").text, "問題ファイルを開く")
        chooser = self.driver.find_element(By.ID, "file-input")
        self.driver.execute_script("arguments[0].hidden = false", chooser)
        chooser.send_keys(str(path))

    def bundled_count(self):
        return len(QUESTIONS.read_text(encoding="utf-8").splitlines())

    def new_browser(self, **kwargs):
        """Another browser in place of setUp's, for a window or a setting of its own."""
        self.browser.close()
        self.browser = browser.Browser(**kwargs)
        self.driver = self.browser.driver

    def switch_extras_on(self):
        self.driver.find_element(By.ID, "extras-mode").click()  # the page starts the game again
        picture = self.browser.wait_for(extras_title, 20)
        self.assertIsNotNone(picture, "no extras title; failure: " + self.failure_text())

    def stored(self, path):
        """The text of a file of the player's folder as IndexedDB holds it, or None."""
        return self.driver.execute_async_script("""
            const [path, done] = arguments;
            const open = indexedDB.open('/player');
            open.onerror = () => done(null);
            open.onsuccess = () => {
              const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
              get.onsuccess = () => done(get.result && get.result.contents ?
                                         new TextDecoder().decode(get.result.contents) : null);
              get.onerror = () => done(null);
            };""", path)

    def wait_until_stored(self, path, pattern):
        try:
            WebDriverWait(self.driver, 10).until(lambda d: re.search(pattern, self.stored(path) or ""))
        except Exception:
            self.fail("%s in IndexedDB: %r, not %r" % (path, self.stored(path), pattern))

    def play_match(self, answer=None, go_on=None, leave=True):
        """A whole match from the title: each question answered by `answer(q)`, which returns the
        choice it gave (0 to 3), each judgement left by `go_on(q)`; back to the title, or left
        on the results unless `leave`."""
        answer = answer or (lambda q: self.browser.tap("1") or 0)
        go_on = go_on or (lambda q: self.browser.press_space())
        for q in range(1, 11):
            self.assertIsNotNone(self.browser.wait_for(browser.is_question, 5),
                                 "question %d; failure: %s" % (q, self.failure_text()))
            time.sleep(1)
            choice = answer(q)
            y = 108 + 24 * choice
            star = self.browser.wait_for(lambda p: p.count(12, y, 34, y + 21, browser.YELLOW) > 20, 2)
            self.assertIsNotNone(star, "no star on choice %d of question %d" % (choice + 1, q))
            self.assertIsNotNone(self.browser.wait_for(browser.is_judged, 15), "question %d not judged" % q)
            go_on(q)
            if q < 10:
                self.assertIsNotNone(self.browser.wait_for(lambda p: not browser.is_judged(p), 5))
        self.assertIsNotNone(self.browser.wait_for(browser.is_results, 5), "no results")
        if not leave:
            return
        # The extras mode's review follows the results.
        for _ in range(3):
            self.browser.press_space()
            if self.browser.wait_for(browser.is_title, 3):
                return
        self.on_title()

    def test_title_equals_the_linux_title(self):
        linux = os.environ.get("YONTAKU_LINUX_BUILD", "")
        if not linux:
            self.skipTest("no Linux build to compare with")
        bmp = pathlib.Path(self.folder.name, "title-linux.bmp")
        subprocess.run([os.path.join(linux, "tests/windows/title-picture"), str(bmp)], check=True,
                       stderr=subprocess.DEVNULL)
        width, height, rows = read_bmp(bmp)
        self.open_page()
        page = self.on_title()
        self.assertEqual((page.width, page.height), (width, height))
        differing = []
        for y in range(height):
            for x in range(width):
                a, b = page.at(x, y), rows[y][x]
                if any(abs((a >> s & 0xFF) - (b >> s & 0xFF)) > 1 for s in (0, 8, 16)):
                    differing.append((x, y, "%06x" % a, "%06x" % b))
        self.assertEqual(differing[:10], [], "%d pixels differ by more than one level" % len(differing))
        lit = sum(1 for y in range(height) for x in range(width) if rows[y][x] != 0)
        self.assertGreater(lit, 5000)  # the picture compared is the title, not a black window

    def test_page_title_is_the_caption_with_the_question_count_and_the_picture_a_whole_multiple(self):
        self.open_page()
        self.on_title()
        self.wait_for_title_text(CAPTION + " （収録問題数：%d）" % self.bundled_count())
        # The browser's window is 1400 x 1000: twice the picture fits, three times does not.
        shown = self.driver.execute_script("""
            const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
            return [c.width, c.height, r.width, r.height, getComputedStyle(c).imageRendering];""")
        self.assertEqual(shown, [640, 320, 1280, 640, "pixelated"])

    def test_whole_match_with_keys_and_back_to_the_title(self):
        self.open_page()
        self.on_title()
        self.browser.press_space()
        self.play_match()

    def test_short_presses_end_the_title_and_answer(self):
        # The waits sleep on a timer and wake on the key's event: a press of 20 ms is seen.
        self.open_page()
        self.on_title()
        time.sleep(0.15)
        self.browser.tap(Keys.SPACE, hold=0.02)
        self.assertIsNotNone(self.browser.wait_for(browser.is_question, 5), "the title did not end")
        time.sleep(0.5)
        self.browser.tap("1", hold=0.02)
        star = self.browser.wait_for(lambda p: p.count(12, 108, 34, 129, browser.YELLOW) > 20, 2)
        self.assertIsNotNone(star, "the answer was not taken")

    def test_own_question_file_is_played_and_kept_after_a_reload(self):
        mine = self.question_file(12)
        self.open_page()
        self.on_title()
        self.open_file_through_page(mine)
        own = CAPTION + " （収録問題数：12）"
        self.wait_for_title_text(own)
        self.on_title()
        self.driver.refresh()
        self.wait_for_title_text(own)
        self.on_title()
        self.assertIn("mine.dat", self.driver.find_element(By.ID, "questions-in-use").text)
        # And back to the bundled questions, which stay after a reload too.
        self.driver.find_element(By.ID, "use-bundled").click()
        bundled = CAPTION + " （収録問題数：%d）" % self.bundled_count()
        self.wait_for_title_text(bundled)
        self.driver.refresh()
        self.wait_for_title_text(bundled)
        self.on_title()

    def test_dropped_file_is_played(self):
        mine = self.question_file(11)
        self.open_page()
        self.on_title()
        self.driver.execute_script("""
            const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
            const files = new DataTransfer();
            files.items.add(new File([bytes], 'dropped.dat'));
            document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: files, bubbles: true}));""",
            base64.b64encode(mine.read_bytes()).decode())
        self.wait_for_title_text(CAPTION + " （収録問題数：11）")
        self.on_title()
        self.assertIn("dropped.dat", self.driver.find_element(By.ID, "questions-in-use").text)

    def test_extras_switch_and_its_settings_kept_in_the_browser(self):
        self.open_page()
        self.assertEqual(green_line(self.on_title()), 0)
        self.driver.find_element(By.ID, "extras-mode").click()  # the page starts the game again
        self.assertIsNotNone(self.browser.wait_for(extras_title, 20), "no extras title")
        time.sleep(0.15)
        self.browser.tap("m")  # mutes the sound, and the setting is written to the player's folder
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return FS.analyzePath('/player/settings.ini').exists"))
        time.sleep(1)  # the page writes the folder back to IndexedDB a moment later
        self.driver.refresh()
        self.assertIsNotNone(self.browser.wait_for(extras_title, 20), "the switch was not kept")
        self.assertTrue(self.driver.find_element(By.ID, "extras-mode").is_selected())
        # Kept, and readable again: a file the game writes must not lose its permissions.
        settings = self.driver.execute_script(
            "return new TextDecoder().decode(FS.readFile('/player/settings.ini'));")
        self.assertRegex(settings, r"muted\s*=\s*(1|true|on|yes)")
        self.driver.find_element(By.ID, "extras-mode").click()
        self.assertIsNotNone(self.browser.wait_for(lambda p: browser.is_title(p) and green_line(p) == 0, 20))

    def test_broken_file_is_reported_and_the_bundled_questions_offered(self):
        broken = pathlib.Path(self.folder.name, "broken.dat")
        broken.write_bytes(BROKEN_FILE)
        self.open_page()
        self.on_title()
        self.open_file_through_page(broken)
        WebDriverWait(self.driver, 20).until(lambda d: self.failure_text())
        text = self.failure_text()
        self.assertIn("/player/quizdata.dat:2: ", text)
        self.assertIn("「<>」がありません", text)
        offer = self.driver.find_element(By.ID, "failure-bundled")
        self.assertTrue(offer.is_displayed())
        offer.click()
        self.wait_for_title_text(CAPTION + " （収録問題数：%d）" % self.bundled_count())
        self.on_title()
        self.assertEqual(self.failure_text(), "")

    def test_whole_match_in_the_extras_mode_with_keys_and_a_click_and_its_records_kept(self):
        self.open_page()
        self.on_title()
        self.switch_extras_on()
        self.browser.press_space()
        # Browsers start the sound suspended until the page is used: the first key started it.
        try:
            WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
                "return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null") == "running")
        except Exception:
            self.fail("the sound is not running; failure: " + self.failure_text())

        def answer(q):
            if q == 3:  # a click on the second choice's line answers as the key 2
                self.browser.click_at(200, 108 + 24 + 10)
                return 1
            self.browser.tap("1")
            return 0

        def go_on(q):
            if q == 5:
                self.browser.click_at(320, 160)  # a click goes on as Space does
            else:
                self.browser.press_space()

        self.play_match(answer, go_on, leave=False)
        # The review follows the results: its pages turn with the arrow keys and with a click on
        # its arrows; Space leads to the title, where R shows the records screen.
        self.browser.press_space()
        first = self.browser.wait_for(is_review_list, 5)
        self.assertIsNotNone(first, "no review after the results")
        self.browser.tap(Keys.ARROW_RIGHT)
        second = self.browser.wait_for(lambda p: p.rgba != first.rgba and browser.is_question(p), 3)
        self.assertIsNotNone(second, "→ did not show the first question again")
        self.browser.tap(Keys.ARROW_LEFT)
        self.assertIsNotNone(self.browser.wait_for(lambda p: p.rgba == first.rgba, 3), "← did not turn back")
        self.browser.click_at(607, 295)  # the → arrow
        self.assertIsNotNone(self.browser.wait_for(lambda p: p.rgba == second.rgba, 3),
                             "a click on → did not turn the page as the key does")
        self.browser.press_space()
        self.assertIsNotNone(self.browser.wait_for(extras_title, 5), "Space did not leave the review")
        time.sleep(0.15)
        self.browser.tap("r")
        self.assertIsNotNone(self.browser.wait_for(is_records, 5), "R on the title showed no records")
        self.browser.press_space()
        self.assertIsNotNone(self.browser.wait_for(extras_title, 5), "Space did not leave the records")
        self.assertEqual(self.failure_text(), "")
        self.wait_until_stored("/player/records.tsv", r"matches\t1\b")
        self.driver.refresh()
        self.assertIsNotNone(self.browser.wait_for(extras_title, 20), "the switch was not kept")
        records = self.driver.execute_script("return new TextDecoder().decode(FS.readFile('/player/records.tsv'));")
        self.assertRegex(records, r"matches\t1\b")

    def test_own_question_file_is_played_through_a_whole_match(self):
        self.open_page()
        self.on_title()
        self.open_file_through_page(self.question_file(12))
        self.wait_for_title_text(CAPTION + " （収録問題数：12）")
        self.on_title()
        self.browser.press_space()
        self.play_match()

    def test_a_tab_opened_earlier_keeps_what_another_tab_stored(self):
        self.open_page()
        self.on_title()
        self.switch_extras_on()
        first = self.driver.current_window_handle
        # A second tab opens the player's own file after the first tab had read the folder.
        self.driver.switch_to.new_window("tab")
        self.open_page()
        self.assertIsNotNone(self.browser.wait_for(extras_title, 20))
        self.open_file_through_page(self.question_file(12))
        own = CAPTION + " （収録問題数：12）"
        self.wait_for_title_text(own)
        self.wait_until_stored("/player/quizdata.dat", ".")
        second = self.driver.current_window_handle
        # The first tab saves a setting: the file stays, and the setting is kept.
        self.driver.switch_to.window(first)
        time.sleep(0.15)
        self.browser.tap("m")
        self.wait_until_stored("/player/settings.ini", r"muted\s*=\s*(1|true|on|yes)")
        self.assertIsNotNone(self.stored("/player/quizdata.dat"), "the other tab's question file was deleted")
        # The second tab read the folder before that setting was stored: its own change of the
        # setting is not put over it, and the page says so.
        self.driver.switch_to.window(second)
        time.sleep(0.15)
        self.browser.tap("m")
        WebDriverWait(self.driver, 10).until(lambda d: self.notice_text())
        self.assertIn("別のタブで settings.ini が変わった", self.notice_text())
        self.assertRegex(self.stored("/player/settings.ini"), r"muted\s*=\s*(1|true|on|yes)")
        self.driver.switch_to.window(first)
        self.driver.refresh()
        self.wait_for_title_text(own)

    def test_too_few_questions_are_reported_on_the_page_after_the_title(self):
        self.open_page()
        self.on_title()
        self.open_file_through_page(self.question_file(5))
        self.wait_for_title_text(CAPTION + " （収録問題数：5）")
        self.on_title()
        self.browser.press_space()
        # The five questions are played; the match stops where the sixth would be dealt.
        for q in range(1, 6):
            self.assertIsNotNone(self.browser.wait_for(browser.is_question, 5), "question %d" % q)
            time.sleep(0.5)
            self.browser.tap("1")
            self.assertIsNotNone(self.browser.wait_for(browser.is_judged, 15), "question %d not judged" % q)
            self.browser.press_space()
        WebDriverWait(self.driver, 20).until(lambda d: self.failure_text())
        self.assertIn("問題が足りません", self.failure_text())
        self.assertTrue(self.driver.find_element(By.ID, "failure-bundled").is_displayed())

    def test_large_question_file_is_kept(self):
        big = self.question_file(None, size=50 * 1024 * 1024)
        self.open_page()
        self.on_title()
        self.open_file_through_page(big)
        count = self.lines_written
        own = CAPTION + " （収録問題数：%d）" % count
        try:
            WebDriverWait(self.driver, 120).until(lambda d: d.title == own or self.notice_text())
        except Exception:
            self.fail("page title %r, not %r" % (self.driver.title, own))
        self.assertEqual(self.notice_text(), "")
        self.on_title()
        self.driver.refresh()
        self.wait_for_title_text(own)

    def test_blocked_site_data_means_a_game_without_saving_and_a_line_saying_so(self):
        self.new_browser(prefs={"profile.default_content_setting_values.cookies": 2})
        self.open_page()
        self.on_title()
        notice = self.notice_text()
        self.assertIn("保存せずに遊びます", notice)
        self.assertFalse(self.driver.find_element(By.ID, "loading").is_displayed())
        # The switch still works, held in the page's address, and a whole match is played.
        self.switch_extras_on()
        self.browser.press_space()
        self.play_match()
        self.assertEqual(self.failure_text(), "")

    def test_phone_shows_the_whole_picture_and_a_tap_plays(self):
        self.new_browser(phone=(375, 667))
        self.open_page()
        self.on_title()
        width, scroll, client, rendering = self.driver.execute_script("""
            const c = document.getElementById('canvas');
            return [c.getBoundingClientRect().width, document.documentElement.scrollWidth,
                    document.documentElement.clientWidth, getComputedStyle(c).imageRendering];""")
        self.assertEqual(scroll, client, "the page scrolls sideways")
        self.assertGreaterEqual(width, 375 - 16 - 1)
        self.assertLessEqual(width, 375)
        self.assertEqual(rendering, "auto")  # smaller than the picture: scaled smoothly
        self.switch_extras_on()
        time.sleep(0.15)
        self.browser.tap_at(320, 160)  # a tap starts the match as Space does

        def answer(q):
            self.browser.tap_at(200, 108 + 48 + 10)  # the third choice
            return 2

        self.play_match(answer, lambda q: self.browser.tap_at(320, 160))

    def test_at_300_percent_zoom_the_picture_needs_no_scrolling(self):
        # What the page sees of a 1400 x 1000 window zoomed to 300 %.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 467, "height": 333, "deviceScaleFactor": 3, "mobile": False})
        self.open_page()
        self.on_title()
        box, view = self.driver.execute_script("""
            const r = document.getElementById('canvas').getBoundingClientRect(), e = document.documentElement;
            return [[r.left, r.top, r.right, r.bottom], [e.scrollWidth, e.clientWidth, window.innerHeight]];""")
        self.assertEqual(view[0], view[1], "the page scrolls sideways")
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[2], view[1])
        self.assertLessEqual(box[3], view[2], "the picture's foot is below the window")

    def test_without_webassembly_the_page_says_what_to_do(self):
        # Without its JIT, as some browsers run in a locked-down mode, V8 offers no WebAssembly.
        self.new_browser(args=("--js-flags=--jitless",))
        self.open_page()
        WebDriverWait(self.driver, 20).until(lambda d: self.failure_text())
        text = self.failure_text()
        self.assertIn("WebAssembly が使えない", text)
        self.assertNotIn("内部エラー", text)
        self.assertFalse(self.driver.find_element(By.ID, "loading").is_displayed())

    def notice_text(self):
        return self.driver.execute_script(
            "const n = document.getElementById('notice'); return n && !n.hidden ? n.innerText : '';")


if __name__ == "__main__":
    unittest.main()
