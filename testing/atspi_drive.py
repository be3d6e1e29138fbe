#!/usr/bin/env python3
"""Drives running programs from outside through their accessibility trees (AT-SPI) and real
pointer input (xdotool), one command per line on standard input, one JSON answer per line on
standard output. Programs are named by their process id, so several with one name can be told
apart.

  find PID ROLE PATTERN SECONDS     waits for a shown node whose role is ROLE ("*": any) and
                                    whose name matches the regular expression PATTERN
                                    -> {"ok": true, "name": ..., "x": .., "y": .., "w": .., "h": ..}
  click PID ROLE PATTERN SECONDS [NEAR]
                                    the same, then moves the pointer to its middle and clicks;
                                    of several matches the one closest to a node named NEAR
  gone PID ROLE PATTERN SECONDS     waits until no shown node matches
  apps                              -> {"ok": true, "apps": [[name, pid], ...]} on the bus
  names PID                         -> {"ok": true, "names": [[role, name], ...]} of every shown node
  quit

PATTERN and NEAR are JSON strings, so that they may hold spaces; in ROLE "_" stands for a space.
"""
import json
import re
import subprocess
import sys
import time

import pyatspi


def app_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for attempt in range(2):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        # The list of programs is kept from the registry's first answer and its later news;
        # read it again from the registry when ours is not in it.
        desktop.clear_cache()
    return None


def shown(node, out, depth=0):
    try:
        states = node.getState()
        if depth > 1 and not states.contains(pyatspi.STATE_SHOWING):
            return
        out.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                shown(child, out, depth + 1)
    except Exception:  # a node that went away while walking
        return


def matches(pid, role, pattern):
    app = app_of(pid)
    if app is None:
        return []
    nodes = []
    shown(app, nodes)
    found = []
    for node in nodes:
        try:
            if role != "*" and node.getRoleName() != role:
                continue
            if pattern.search(node.name or ""):
                found.append(node)
        except Exception:
            continue
    return found


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def middle(box):
    return box[0] + box[2] / 2, box[1] + box[3] / 2


def wait_for(pid, role, pattern, seconds, near=None):
    deadline = time.time() + seconds
    while True:
        found = []
        for node in matches(pid, role, pattern):
            try:
                box = extents(node)
                if box[2] > 0 and box[3] > 0:
                    found.append((node, box))
            except Exception:
                continue
        anchors = []
        if near is not None and found:
            for node in matches(pid, "*", near):
                try:
                    box = extents(node)
                    if box[2] > 0 and box[3] > 0:
                        anchors.append(middle(box))
                except Exception:
                    continue
        if found and (near is None or anchors):
            def distance(item):
                mx, my = middle(item[1])
                return min((mx - ax) ** 2 + (my - ay) ** 2 for ax, ay in anchors) if anchors else 0
            node, box = min(found, key=distance)
            return node, box
        if time.time() >= deadline:
            return None, None
        time.sleep(0.15)


def answer(value):
    sys.stdout.write(json.dumps(value) + "\n")
    sys.stdout.flush()


def main():
    for line in sys.stdin:
        parts = line.strip().split(" ", 1)
        verb = parts[0]
        if verb == "quit":
            return 0
        try:
            if verb == "apps":
                desktop = pyatspi.Registry.getDesktop(0)
                apps = []
                for i in range(desktop.childCount):
                    app = desktop.getChildAtIndex(i)
                    try:
                        apps.append([app.name, app.get_process_id()])
                    except Exception as e:
                        apps.append([str(e), -1])
                answer({"ok": True, "apps": apps})
                continue
            if verb == "names":
                app = app_of(int(parts[1]))
                nodes = []
                if app is not None:
                    shown(app, nodes)
                names = []
                for node in nodes:
                    try:
                        names.append([node.getRoleName(), node.name or ""])
                    except Exception:
                        continue
                answer({"ok": app is not None, "names": names})
                continue
            pid, role, rest = parts[1].split(" ", 2)
            role = role.replace("_", " ")
            decoder = json.JSONDecoder()
            text, end = decoder.raw_decode(rest)
            rest = rest[end:].strip().split(" ", 1)
            seconds = float(rest[0] or "10")
            near = re.compile(decoder.decode(rest[1])) if len(rest) > 1 else None
            pattern = re.compile(text)
            if verb == "gone":
                deadline = time.time() + seconds
                while matches(int(pid), role, pattern) and time.time() < deadline:
                    time.sleep(0.15)
                answer({"ok": not matches(int(pid), role, pattern)})
                continue
            node, box = wait_for(int(pid), role, pattern, seconds, near)
            if node is None:
                answer({"ok": False})
                continue
            if verb == "click":
                # Pressed where it stays: a page still laying itself out moves its controls.
                for _ in range(20):
                    time.sleep(0.2)
                    try:
                        now = extents(node)
                    except Exception:
                        now = None
                    if now == box:
                        break
                    node, box = wait_for(int(pid), role, pattern, seconds, near)
                    if node is None:
                        break
                if node is None:
                    answer({"ok": False})
                    continue
            x, y, w, h = box
            if verb == "click":
                subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2)], check=True)
                # The program hears the pointer arrive before the press.
                time.sleep(0.1)
                subprocess.run(["xdotool", "click", "1"], check=True)
            answer({"ok": True, "name": node.name or "", "x": x, "y": y, "w": w, "h": h})
        except Exception as e:  # a malformed command or a tree that went away
            answer({"ok": False, "error": str(e)})
    return 0


if __name__ == "__main__":
    sys.exit(main())
