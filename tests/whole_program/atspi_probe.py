#!/usr/bin/python3
"""Reads a running program through the accessibility bus, as a screen reader does.

  atspi_probe.py line APP             the caret line of the editing area: text, caret offset
  atspi_probe.py controls APP TITLE   every control of the window whose name holds TITLE,
                                      as role, name and the label it is labelled by;
                                      exit 1 when one has neither name nor label
  atspi_probe.py reads APP TITLE      every name and description in that window, one a line
  atspi_probe.py role APP TITLE       the role of the window whose name holds TITLE
  atspi_probe.py rows APP TITLE       the items of the list in that window, one a line,
                                      the selected one marked with "*"
  atspi_probe.py text APP NAME        the text of the shown text field named NAME
  atspi_probe.py table APP NAME       the table whose name starts with NAME: its name, then
                                      each row as its first cell reads
  atspi_probe.py events APP CMD...    runs CMD, then prints the caret moves and inserted
                                      texts APP announced within a second and a half
Waits up to ten seconds for what it reads to appear; exit 2 when it never does.
"""
import subprocess
import sys
import time

import pyatspi

EDITING_AREA = "点字編集"
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TOGGLE_BUTTON,
}


def app_named(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def editing_area(app):
    for node in descendants(app):
        if node.getRoleName() in ("entry", "text") and "Text" in pyatspi.listInterfaces(node):
            if node.name and showing(node) and node.getState().contains(pyatspi.STATE_EDITABLE):
                if node.parent is not None and node.name == EDITING_AREA or node.description:
                    return node
    return None


def labels_of(node):
    """The names of the labels a screen reader reads for the control."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    names.append(target.name)
    return " ".join(names)


def window_titled(app, title):
    for window in app:
        if window is not None and title in (window.name or "") and showing(window):
            return window
    return None


def wait_for(find):
    for _ in range(100):
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def main(argv):
    command, app_name = argv[1], argv[2]
    app = wait_for(lambda: app_named(app_name))
    if app is None:
        print(f"no application {app_name} on the accessibility bus")
        return 2
    if command == "line":
        area = wait_for(lambda: editing_area(app))
        if area is None:
            print("no editing area")
            return 2
        text = area.queryText()
        print(text.getText(0, -1))
        print(text.caretOffset)
        print(area.description)
        return 0
    if command == "controls":
        window = wait_for(lambda: window_titled(app, argv[3]))
        if window is None:
            print(f"no window titled {argv[3]}")
            return 2
        nameless = 0
        for node in descendants(window):
            if node.getRole() not in CONTROL_ROLES or not showing(node):
                continue
            label = labels_of(node)
            print(f"{node.getRoleName()}\t{node.name}\t{label}")
            if not node.name.strip() and not label.strip():
                nameless += 1
        return 1 if nameless else 0
    if command == "reads":
        window = wait_for(lambda: window_titled(app, argv[3]))
        if window is None:
            print(f"no window titled {argv[3]}")
            return 2
        for node in [window, *descendants(window)]:
            for text in (node.name, node.description):
                if text and text.strip():
                    print(text)
        return 0
    if command == "role":
        window = wait_for(lambda: window_titled(app, argv[3]))
        if window is None:
            print(f"no window titled {argv[3]}")
            return 2
        print(window.getRoleName())
        return 0
    if command == "rows":
        def the_list():
            window = window_titled(app, argv[3])
            if window is None:
                return None
            for node in descendants(window):
                if node.getRole() == pyatspi.ROLE_LIST and node.childCount > 0:
                    return node
            return None
        found = wait_for(the_list)
        if found is None:
            print(f"no list with items in {argv[3]}")
            return 2
        for item in found:
            if item is None:
                continue
            mark = "*" if item.getState().contains(pyatspi.STATE_SELECTED) else " "
            print(f"{mark}{item.getRoleName()}\t{item.name}")
        return 0
    if command == "text":
        def field():
            for node in descendants(app):
                if node.name == argv[3] and showing(node) and "Text" in pyatspi.listInterfaces(node):
                    return node
            return None
        node = wait_for(field)
        if node is None:
            print(f"no text field named {argv[3]}")
            return 2
        print(node.queryText().getText(0, -1))
        return 0
    if command == "table":
        def table():
            for node in descendants(app):
                if node.getRole() == pyatspi.ROLE_TABLE and (node.name or "").startswith(argv[3]):
                    if showing(node):
                        return node
            return None
        node = wait_for(table)
        if node is None:
            print(f"no table named {argv[3]}")
            return 2
        print(node.name)
        cells = node.queryTable()
        for row in range(cells.nRows):
            print(cells.getAccessibleAt(row, 0).name)
        return 0
    if command == "events":
        return print_events(app, argv[3:])
    print(__doc__)
    return 2


def print_events(app, cmd):
    from gi.repository import GLib

    def heard(event):
        if event.host_application is None or event.host_application.name != app.name:
            return
        if event.type == "object:text-caret-moved":
            print(f"caret {event.detail1}", flush=True)
        elif event.type.startswith("object:text-changed:insert"):
            print(f"insert {event.any_data}", flush=True)

    def run():
        subprocess.run(cmd, check=False)
        GLib.timeout_add(1500, lambda: pyatspi.Registry.stop())
        return False

    pyatspi.Registry.registerEventListener(
        heard, "object:text-caret-moved", "object:text-changed:insert")
    GLib.timeout_add(300, run)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
