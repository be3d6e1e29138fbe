#!/usr/bin/env python3
"""Walks a running program's accessibility tree over AT-SPI, from outside the program.

Usage: atspi_walk.py APP_NAME [TAB_PRESSES]

Prints every control that is shown with its role and name, fails when a control has no
name, then presses Tab (xdotool) and fails when some focusable control is never reached.
"""
import subprocess
import sys
import time

import pyatspi

CONTROLS = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "spin button", "slider", "menu item", "page tab", "link",
}
NAMED = CONTROLS | {"heading", "image"}


def find_app(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def label_of(node):
    """The text of the node that labels this one (Qt reports a field's caption this way)."""
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                return relation.getTarget(0).name or ""
    except Exception:
        pass
    return ""


def walk(node, out, depth=0):
    try:
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING) and depth > 1:
            return
        name = node.name or ""
        label = label_of(node) if node.getRoleName() in CONTROLS else ""
        if label and label != name:
            name = f"{name}\t{label}" if name else label
        out.append((node.getRoleName(), name,
                    states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_ENABLED),
                    states.contains(pyatspi.STATE_FOCUSED), node))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, out, depth + 1)
    except Exception:  # a node that went away while walking
        return


def focused(app):
    nodes = []
    walk(app, nodes)
    for role, name, _, is_focused, _ in nodes:
        if is_focused and role in CONTROLS:
            return (role, name)
    return None


def main():
    app_name = sys.argv[1]
    app = find_app(app_name)
    if app is None:
        print(f"no application named {app_name} on the accessibility bus")
        return 2
    # The window needs a moment to expose its tree after it appears: wait until it shows many
    # controls, or a few that stay the same for a second (a small screen).
    nodes = []
    counts = []
    for _ in range(50):
        nodes = []
        walk(app, nodes)
        counts.append(sum(1 for n in nodes if n[0] in CONTROLS))
        if counts[-1] > 10 or (counts[-1] > 0 and len(counts) >= 5 and len(set(counts[-5:])) == 1):
            break
        time.sleep(0.2)
    failures = []
    controls = []
    for role, name, focusable, _, _ in nodes:
        if role in NAMED or "--all" in sys.argv:
            print(f"{role}\t{name}")
        if role in NAMED and not name.strip():
            failures.append(f"a {role} without a name")
        if role in CONTROLS and focusable:
            controls.append((role, name))
    print(f"controls: {len(controls)}")

    reached = []
    numbers = [a for a in sys.argv[2:] if a.isdigit()]
    presses = int(numbers[0]) if numbers else len(controls) + 10
    for _ in range(presses):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        time.sleep(0.08)
        now = focused(app)
        if now is not None:
            reached.append(now)
    missing = [c for c in controls if c not in reached]
    for role, name in missing:
        failures.append(f"Tab never reaches the {role} '{name}'")
    print(f"reached by Tab: {len(set(reached))} of {len(set(controls))}")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
