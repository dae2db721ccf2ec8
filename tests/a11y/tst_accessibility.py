#!/usr/bin/python3
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
"""The main window as assistive technology sees it over AT-SPI: every
control's role and name, a hit test on the field, the Tab chain, the field's
arrow keys against a pointer drag, the Contrast window, and a keyboard pick
on the drag tool.

Runs the program given in TINQUA_EXECUTABLE (with the colors.dat built beside
it) on the X display and AT-SPI bus of run-on-atspi.sh."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def wait_for(predicate, seconds=10.0, step=0.05):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True, timeout=20).stdout


def walk(acc, out=None):
    out = [] if out is None else out
    if acc is None:
        return out
    out.append(acc)
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), out)
    return out


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def text_of(acc):
    return acc.queryText().getText(0, -1)


class Program:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tinqua-a11y-")
        built = os.environ["TINQUA_EXECUTABLE"]
        shutil.copy(built, self.folder)
        shutil.copy(os.path.join(os.path.dirname(built), "colors.dat"), self.folder)
        env = dict(os.environ)
        env.update(HOME=self.folder, XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([os.path.join(self.folder, "tinqua")], env=env)
        self.app = wait_for(self.find_app, 20)
        if not self.app:
            raise SystemExit("tinqua did not appear on the AT-SPI bus")
        self.frame = wait_for(self.find_frame, 10)
        if not self.frame:
            raise SystemExit("no main window on the AT-SPI bus")
        window = wait_for(lambda: xdotool("search", "--sync", "--onlyvisible", "--pid",
                                          self.process.pid).split(), 10)
        self.window = window[0]

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "tinqua":
                return app
        return None

    def find_frame(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.name.startswith("Tinqua v"):
                return child
        return None

    def activate(self):
        xdotool("windowactivate", "--sync", self.window)

    def all(self, fresh=False):
        # The window's controls stay the same; their names and states do not.
        if fresh or not getattr(self, "objects", None):
            self.objects = walk(self.frame)
        return self.objects

    def named(self, name):
        for fresh in (False, True):
            found = [a for a in self.all(fresh) if a.name == name]
            showing = [a for a in found if a.getState().contains(pyatspi.STATE_SHOWING)]
            if found:
                return (showing or found)[0]
        return None

    def focused(self):
        for acc in self.all():
            if acc.getState().contains(pyatspi.STATE_FOCUSED):
                return acc
        return None

    def boxes(self):
        names = ["Hue", "Saturation", "Brightness", "Red", "Green", "Blue", "Hex color"]
        if not getattr(self, "box_objects", None):
            self.box_objects = {name: self.named(name) for name in names}
        return {name: text_of(box) for name, box in self.box_objects.items()}

    def focus(self, name):
        acc = self.named(name)
        self.activate()
        acc.queryComponent().grabFocus()
        return wait_for(lambda: self.focused() is not None and self.focused().name == name, 5)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


HEX = "[0-9a-f]{6}"
# One row per control: the name (a pattern), the role as AT-SPI names it.
CONTROLS = [
    ("Saturation and brightness field", "slider"),
    ("Hue strip", "slider"),
    ("Selected color 0000ff, Blue", "label"),
    ("Add to history", "push button"),
    ("Color history", "list"),
    ("Hue mode", "radio button"),
    ("Saturation mode", "radio button"),
    ("Brightness mode", "radio button"),
    ("Hue", "text"),
    ("Saturation", "text"),
    ("Brightness", "text"),
    ("Red", "text"),
    ("Green", "text"),
    ("Blue", "text"),
    ("Cyan", "text"),
    ("Magenta", "text"),
    ("Yellow", "text"),
    ("Black", "text"),
    ("Active Sync", "check box"),
    ("Change picker type", "spin button"),
    ("Pick a color from the screen", "push button"),
    ("Only web colors", "check box"),
    ("Hex color", "text"),
    ("Copy hex color", "link"),
    ("Scheme", "push button"),
    ("About", "push button"),
    ("Close", "push button"),
    ("Open a color scheme window", "push button"),
    ("Selected color, 0000ff", "label"),
    ("Darker, " + HEX, "label"),
    ("Lighter, " + HEX, "label"),
    ("Much darker, " + HEX, "label"),
    ("Darker inverted, " + HEX, "label"),
    ("Much lighter inverted, " + HEX, "label"),
    ("Lighter inverted, " + HEX, "label"),
    ("Inverted, ffff00", "label"),
]


def test_roles_and_names(p):
    everything = p.all(fresh=True)
    rows = []
    for pattern, role in CONTROLS:
        found = [a for a in everything if re.fullmatch(pattern, a.name)]
        roles = sorted({a.getRoleName() for a in found})
        ok = len(found) >= 1 and roles == [role]
        rows.append((pattern, role, ", ".join(roles) or "(missing)", ok))
    width = max(len(r[0]) for r in rows)
    for pattern, role, seen, ok in rows:
        print("%-*s  %-13s %s%s" % (width, pattern, role, seen, "" if ok else "   <-- wrong"))
    check(all(r[3] for r in rows), "roles and names differ from the table above")
    unnamed = [a.getRoleName() for a in everything
               if a.getRoleName() in ("text", "push button", "slider", "spin button", "link")
               and not a.name]
    check(not unnamed, "controls without a name: %s" % unnamed)
    # "B:" labels Blue; the Brightness box has the option button beside it.
    blue = p.named("Blue")
    labels = [t.name for r in blue.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    check(labels == ["B:"], "Blue is labelled by %s" % labels)
    field = p.named("Saturation and brightness field")
    check(field.description == "Saturation 100, brightness 100",
          "field values: %r" % field.description)
    strip = p.named("Hue strip")
    value = strip.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (240, 0, 360),
          "strip value %s in %s..%s" % (value.currentValue, value.minimumValue,
                                        value.maximumValue))


def test_hit_test(p):
    x, y, _, _ = extents(p.frame)
    found = p.frame.queryComponent().getAccessibleAtPoint(x + 10 + 128, y + 10 + 128,
                                                          pyatspi.DESKTOP_COORDS)
    check(found is not None and found.name == "Saturation and brightness field",
          "hit test in the field found %r" % (found.name if found else None))
    found = p.frame.queryComponent().getAccessibleAtPoint(x + 283, y + 100,
                                                          pyatspi.DESKTOP_COORDS)
    check(found is not None and found.name == "Hue strip",
          "hit test on the strip found %r" % (found.name if found else None))


def test_tab_walk(p):
    check(p.focus("Saturation and brightness field"), "the field takes the focus")
    fx, fy, fw, fh = extents(p.frame)
    order = []
    for _ in range(40):
        xdotool("key", "--window", p.window, "Tab")
        time.sleep(0.1)
        acc = wait_for(p.focused, 3)
        if not check(acc is not None, "the focus disappeared after %s" % order):
            return
        x, y, w, h = extents(acc)
        check(fx <= x and fy <= y and x + w <= fx + fw and y + h <= fy + fh,
              "%r at %s lies outside the window %s" % (acc.name, (x, y, w, h),
                                                       (fx, fy, fw, fh)))
        if acc.name == "Saturation and brightness field":
            break
        order.append(acc.name)
    print("Tab order:", " | ".join(order))
    check(order and order[0] == "Hue strip" and order[-1] == "Close",
          "the walk runs from the strip to Close: %s" % order)
    check("Open a color scheme window" not in order and "Color value" not in order,
          "the walk reached a control below the window: %s" % order)
    positions = {name: i for i, name in enumerate(order)}
    reading = ["Add to history", "Red", "Green", "Blue", "Hex color", "Copy hex color",
               "Scheme", "About", "Close"]
    check(all(n in positions for n in reading)
          and [positions[n] for n in reading] == sorted(positions[n] for n in reading),
          "not in reading order: %s" % order)
    # With the scheme row shown, ">" is reached.
    p.named("Scheme").queryAction().doAction(0)
    wait_for(lambda: extents(p.frame)[3] > fh, 5)
    check(p.focus("Close"), "Close takes the focus")
    xdotool("key", "--window", p.window, "Tab")
    acc = wait_for(p.focused, 3)
    check(acc is not None and acc.name == "Open a color scheme window",
          "after Close at the tall height the focus is on %r" % (acc.name if acc else None))
    p.named("Scheme").queryAction().doAction(0)
    wait_for(lambda: extents(p.frame)[3] == fh, 5)


def click_field(p, x, y):
    fx, fy, _, _ = extents(p.frame)
    xdotool("mousemove", fx + x, fy + y, "click", "1")
    time.sleep(0.3)


def test_field_keys_as_drag(p):
    fx, fy, _, _ = extents(p.frame)
    click_field(p, 100, 120)
    start = p.boxes()
    check(p.focus("Saturation and brightness field"), "the field takes the focus")
    for key in ["Right"] * 3 + ["shift+Up"] + ["Down"] * 2:
        xdotool("key", "--window", p.window, key)
        time.sleep(0.05)
    wait_for(lambda: p.boxes() != start, 3)
    time.sleep(0.3)
    by_keys = p.boxes()
    field = p.named("Saturation and brightness field")
    keys_description = field.description
    check(by_keys != start, "the arrow keys changed nothing: %s" % by_keys)

    click_field(p, 100, 120)
    check(p.boxes() == start, "a click back at the start gives %s, not %s" % (p.boxes(), start))
    for step in (["mousemove", fx + 100, fy + 120, "mousedown", "1"],
                 ["mousemove", fx + 102, fy + 116], ["mousemove", fx + 103, fy + 112],
                 ["mouseup", "1"]):
        xdotool(*step)
        time.sleep(0.1)
    time.sleep(0.3)
    by_drag = p.boxes()
    check(by_keys == by_drag, "keys gave %s, the drag %s" % (by_keys, by_drag))
    check(keys_description == "Saturation %s, brightness %s" % (by_keys["Saturation"],
                                                               by_keys["Brightness"]),
          "field description %r after the keys" % keys_description)


def test_keyboard_pick(p):
    known = subprocess.Popen(["display", "-geometry", "+0+0", "-size", "200x200",
                              "xc:#123456"])
    try:
        wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                         str(known.pid)], capture_output=True).returncode == 0,
                 10)
        time.sleep(0.5)
        check(p.focus("Pick a color from the screen"), "the drag tool takes the focus")
        xdotool("mousemove", 100, 100)
        xdotool("key", "--window", p.window, "Right")
        location = xdotool("getmouselocation", "--shell")
        check("X=101\n" in location and "Y=100\n" in location,
              "Right on the tool moves the pointer one pixel: %s" % location.split())
        xdotool("key", "--window", p.window, "space")
        wait_for(lambda: p.boxes()["Hex color"] == "123456", 5)
        check(p.boxes()["Hex color"] == "123456" and p.boxes()["Red"] == "18",
              "Space on the tool gave %s" % p.boxes())
        history = p.named("Color history")
        entries = wait_for(lambda: [a.name for a in walk(history) if a.name.startswith("R:")], 3)
        check("R:18 G:52 B:86" in entries, "history after the pick: %s" % entries)
        swatch = wait_for(lambda: p.named("Selected color 123456"), 3)
        check(swatch is not None, "the swatch is not renamed for the picked color")
    finally:
        known.terminate()
        known.wait(10)


def test_contrast_window(p):
    """CTRL+T opens the Contrast window on white (no history entry yet); every
    figure is readable, pass and fail in words."""
    check(p.focus("Hex color"), "the hex box takes the focus")
    xdotool("key", "--window", p.window, "ctrl+a")
    xdotool("type", "--window", p.window, "767676")
    wait_for(lambda: p.boxes()["Hex color"] == "767676", 5)
    swatch = wait_for(lambda: p.named("Selected color 767676"), 3)
    check(swatch is not None and swatch.description == "close to Gray46",
          "swatch description: %r" % (swatch.description if swatch else None))
    # The key acts on its release, with CTRL still down.
    xdotool("keydown", "--window", p.window, "ctrl")
    xdotool("key", "--window", p.window, "t")
    xdotool("keyup", "--window", p.window, "ctrl")

    def contrast_frame():
        for i in range(p.app.childCount):
            child = p.app.getChildAtIndex(i)
            if child is not None and child.name == "Contrast":
                return child
        return None

    frame = wait_for(contrast_frame, 10)
    if not check(frame is not None, "no Contrast window on the AT-SPI bus"):
        return
    try:
        names = [a.name for a in walk(frame)]
        check("4.54 to 1, passes AA for normal text" in names,
              "the summary is not read: %s" % names)
        for reading in ("Normal text, AA (4.5 to 1): passes", "Normal text, AAA (7 to 1): fails",
                        "User interface components (3 to 1): passes",
                        "Foreground: #767676, close to Gray46", "Background: #ffffff, White"):
            check(reading in names, "%r is not read: %s" % (reading, names))
        check(any(n.startswith("APCA lightness contrast (draft method): Lc 71.") for n in names),
              "no APCA figure: %s" % names)
        check(any(n == "Swap foreground and background" for n in names), "no Swap button")
        for target in ("Drag the foreground from the screen", "Drag the background from the screen"):
            check(target in names, "the %r target is not read: %s" % (target, names))
    finally:
        window = xdotool("search", "--name", "^Contrast$").split()
        if window:
            xdotool("windowclose", window[0])
        p.activate()


def main():
    started = time.monotonic()
    p = Program()
    print("started in %.1f s" % (time.monotonic() - started))
    try:
        for test in (test_roles_and_names, test_hit_test, test_tab_walk,
                     test_field_keys_as_drag, test_contrast_window, test_keyboard_pick):
            print("--- %s (%.1f s)" % (test.__name__, time.monotonic() - started), flush=True)
            try:
                test(p)
            except Exception as error:  # one broken step fails its test, not the run
                check(False, "%s raised %r" % (test.__name__, error))
    finally:
        p.stop()
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
