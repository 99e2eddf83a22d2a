#!/usr/bin/python3
"""A menu item of a running program, read and used over the accessibility bus.

  menu_item.py state APP ITEM   "enabled" or "greyed" for the item whose name starts with ITEM
  menu_item.py press APP ITEM   does the item's action, as a screen reader's user does
Exit 2 when the item never appears.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../whole_program"))
from atspi_probe import app_named, descendants, wait_for  # noqa: E402


def item_named(app, prefix):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and (node.name or "").startswith(prefix):
            return node
    return None


def main(command, app_name, prefix):
    app = wait_for(lambda: app_named(app_name))
    item = app and wait_for(lambda: item_named(app, prefix))
    if item is None:
        print(f"no menu item {prefix} in {app_name}")
        return 2
    if command == "state":
        print("enabled" if item.getState().contains(pyatspi.STATE_ENABLED) else "greyed")
        return 0
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click", "activate"):
            action.doAction(i)
            return 0
    print(f"the menu item {item.name} has no press action: {names}")
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
