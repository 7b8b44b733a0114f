"""The page in headless Chromium, for the tests (page_test.py) and the benchmark (bench/web-page):
a local web server for the page's folder, the browser driven by Selenium, the canvas read back as
pixels, the game's screens told apart by their pixels, and keys pressed as a player presses them.
"""
import base64
import functools
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

CYAN, YELLOW, WHITE = 0x00FFFF, 0xFFFF00, 0xFFFFFF
CAPTION = "４択クイズプログラム Ver%s by Morvane"


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Server:
    """Serves `folder` on a free port of 127.0.0.1 until closed."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Headless Chromium with a profile of its own, so that its IndexedDB starts empty.

    `phone` is (width, height) of a phone's screen, emulated with touch; `prefs` are Chromium's
    preferences (e.g. site data blocked); `args` more switches of Chromium's own."""

    def __init__(self, width=1400, height=1000, phone=None, prefs=None, args=()):
        self.profile = tempfile.mkdtemp(prefix="yontaku-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--user-data-dir=" + self.profile,
                    "--window-size=%d,%d" % (width, height), "--no-first-run", "--disable-extensions", *args):
            options.add_argument(arg)
        if phone:
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": phone[0], "height": phone[1], "pixelRatio": 2, "touch": True},
                "userAgent": "Mozilla/5.0 (Linux; Android 13) Mobile"})
        if prefs:
            options.add_experimental_option("prefs", prefs)
        self.service = Service("/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=self.service, options=options)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def pids(self):
        """The browser's processes: chromedriver's descendants."""
        children = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        parent = int(f.read().rsplit(")", 1)[1].split()[1])
                except OSError:
                    continue
                children.setdefault(parent, []).append(int(entry))
        found, todo = [], [self.service.process.pid]
        while todo:
            pid = todo.pop()
            for child in children.get(pid, []):
                found.append(child)
                todo.append(child)
        return found

    def cpu_seconds(self):
        """Processor time used so far by every process of the browser, in seconds."""
        ticks = 0
        for pid in self.pids():
            try:
                with open("/proc/%d/stat" % pid) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                ticks += int(fields[11]) + int(fields[12])
            except OSError:
                pass
        return ticks / os.sysconf("SC_CLK_TCK")

    def picture(self):
        width, height, data = self.driver.execute_script("""
            const c = document.getElementById('canvas');
            const copy = document.createElement('canvas');
            copy.width = c.width; copy.height = c.height;
            const context = copy.getContext('2d');
            context.drawImage(c, 0, 0);
            const d = context.getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return [c.width, c.height, btoa(s)];""")
        return Picture(width, height, base64.b64decode(data))

    def wait_for(self, shows, seconds):
        """The picture once `shows` says yes of it; None after `seconds`."""
        end = time.monotonic() + seconds
        while True:
            p = self.picture()
            if shows(p):
                return p
            if time.monotonic() > end:
                return None
            time.sleep(0.05)

    def tap(self, key, hold=0.1):
        ActionChains(self.driver).key_down(key).pause(hold).key_up(key).perform()

    def canvas_point(self, x, y):
        """Where the game's pixel (x, y) lies in the page, in CSS pixels from the viewport's corner."""
        return self.driver.execute_script("""
            const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
            return [r.left + (arguments[0] + 0.5) * r.width / c.width, r.top + (arguments[1] + 0.5) * r.height / c.height];""",
            x, y)

    def click_at(self, x, y):
        """A click of the mouse on the game's pixel (x, y)."""
        px, py = self.canvas_point(x, y)
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                        {"type": kind, "x": px, "y": py, "button": "left", "clickCount": 1})
            time.sleep(0.03)

    def tap_at(self, x, y):
        """A tap of a finger on the game's pixel (x, y), through Chromium's touch emulation."""
        px, py = self.canvas_point(x, y)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": px, "y": py}]})
        time.sleep(0.05)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def press_space(self):
        """Space as a player presses it: a moment after the screen has appeared."""
        time.sleep(0.15)
        self.tap(Keys.SPACE)


class Picture:
    """The canvas as RGBA bytes."""

    def __init__(self, width, height, rgba):
        self.width, self.height, self.rgba = width, height, rgba

    def at(self, x, y):
        i = (y * self.width + x) * 4
        return self.rgba[i] << 16 | self.rgba[i + 1] << 8 | self.rgba[i + 2]

    def count(self, x1, y1, x2, y2, rgb):
        return sum(1 for y in range(y1, y2 + 1) for x in range(x1, x2 + 1) if self.at(x, y) == rgb)


def is_title(p):
    return p.count(216, 24, 430, 45, CYAN) > 100 and p.count(176, 272, 460, 293, YELLOW) > 100


def is_question(p):
    return p.at(4, 28) == WHITE and p.at(635, 77) == WHITE and p.at(447, 207) == WHITE


def is_judged(p):
    # The prompt stands at y 272, or at y 296 below the extras mode's line of the correct answer.
    prompt = p.count(8, 272, 300, 291, YELLOW) > 50 or p.count(8, 296, 300, 315, YELLOW) > 50
    return prompt and is_question(p)


def is_results(p):
    return p.count(256, 24, 420, 45, CYAN) > 50 and p.count(128, 272, 500, 293, YELLOW) > 50 and not is_question(p)
