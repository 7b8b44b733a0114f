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

    def question_file(self, lines):
        """A question file of the bundled questions' first `lines` lines, written by the tool."""
        tsv = pathlib.Path(self.folder.name, "mine.tsv")
        tsv.write_text("".join(QUESTIONS.read_text(encoding="utf-8").splitlines(True)[:lines]), encoding="utf-8")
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
        for q in range(1, 11):
            self.assertIsNotNone(self.browser.wait_for(browser.is_question, 5), "question %d" % q)
            time.sleep(1)
            self.browser.tap("1")
            # The star marks the first choice.
            star = self.browser.wait_for(lambda p: p.count(12, 108, 34, 129, browser.YELLOW) > 20, 2)
            self.assertIsNotNone(star, "no star for question %d" % q)
            self.assertIsNotNone(self.browser.wait_for(browser.is_judged, 15), "question %d not judged" % q)
            self.browser.press_space()
            if q < 10:
                self.assertIsNotNone(self.browser.wait_for(lambda p: not browser.is_judged(p), 5))
        self.assertIsNotNone(self.browser.wait_for(browser.is_results, 5), "no results")
        self.browser.press_space()
        self.on_title()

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
        green_line = lambda p: p.count(16, 296, 300, 312, GREEN)  # noqa: E731 "S：設定　M：音…"
        self.open_page()
        self.assertEqual(green_line(self.on_title()), 0)
        self.driver.find_element(By.ID, "extras-mode").click()  # the page starts the game again
        extras_title = lambda p: browser.is_title(p) and green_line(p) > 50  # noqa: E731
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


if __name__ == "__main__":
    unittest.main()
