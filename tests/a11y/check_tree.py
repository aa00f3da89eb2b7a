"""Walks the running application's windows through the accessibility bus, as a screen
reader does, and checks what it reads: names, roles, states and descriptions in the main
window (both views), the find box, the style window and a message box; and presses
toolbar buttons through their accessible actions.

Run by run_a11y.sh inside its own D-Bus session with the accessibility registry."""

import sys
import time

import pyatspi

FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        FAILURES.append(what)


def wait_for(find, what, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    check(False, "found " + what)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Grocella!":
            return app
    return None


def walk(node, depth=0):
    """Every node below `node` (depth first), hidden ones included."""
    if node is None or depth > 16:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    """The control's first action ("Press" for a button), as a screen reader's user
    activates it. A command that opens a modal box answers only when the box closes, so
    the call is not waited for."""
    try:
        node.queryAction().doAction(0)
    except Exception:  # the reply timed out behind a modal box: the press went through
        pass


def top_window(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name and showing(w):
            return w
    return None


def main():
    pyatspi.setTimeout(2000, 2000)
    app = wait_for(application, "the application on the accessibility bus", 30)
    if app is None:
        return 1
    main_window = wait_for(
        lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                      if app.getChildAtIndex(i) is not None
                      and app.getChildAtIndex(i).getRole() == pyatspi.ROLE_FRAME
                      and "Grocella!" in app.getChildAtIndex(i).name
                      and showing(app.getChildAtIndex(i))), None),
        "the main window")
    if main_window is None:
        return 1

    # The item view: the lists by what they hold, entries as shown, ticks as states.
    for name in ("Line Items", "Categories", "Today's List"):
        node = find(main_window, pyatspi.ROLE_LIST, name)
        check(node is not None and showing(node), f"list '{name}' named and showing")
    categories = find(main_window, pyatspi.ROLE_LIST, "Categories")
    names = [categories.getChildAtIndex(i).name for i in range(categories.childCount)]
    check(names == ["Dairy", "Pantry"], f"categories read without padding: {names}")
    today = find(main_window, pyatspi.ROLE_LIST, "Today's List")
    entries = {}
    for i in range(today.childCount):
        e = today.getChildAtIndex(i)
        entries[e.name] = (e.getState(), e.description)
    check(set(entries) == {"Dairy\u00b0 Eggs", "Dairy\u00b0 Milk"}, f"today's entries: {list(entries)}")
    if "Dairy\u00b0 Milk" in entries and "Dairy\u00b0 Eggs" in entries:
        milk, eggs = entries["Dairy\u00b0 Milk"], entries["Dairy\u00b0 Eggs"]
        check(milk[0].contains(pyatspi.STATE_CHECKED) and milk[1] == "Ticked",
              f"a ticked entry is read as checked and ticked: {milk[1]!r}")
        check(not eggs[0].contains(pyatspi.STATE_CHECKED) and eggs[1] == "Not ticked",
              f"an unticked entry is read as not ticked: {eggs[1]!r}")

    toolbar = find(main_window, pyatspi.ROLE_TOOL_BAR, "Toolbar")
    check(toolbar is not None, "the toolbar is named")
    buttons = {b.name: b for b in walk(toolbar) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    expected = {
        "New Category": "Create a new category",
        "New Item": "Add a new item to this category",
        "One-Time Item": "Add a one-time item to your shopping list",
        "Select / Create New List": "Select a shopping list to work with",
        "Clear List and Start Over": "Erase your shopping list and start over",
        "Print": "Print your shopping list or recipe",
        "Copy to Clipboard": "Copy your shopping list or recipe to clipboard",
        "Help Contents": "Help contents",
        "Visit Quillmoor Website": "Visit our website!",
        "Show Recipe Collection": "Show the recipe collection",
        "Show Item Lists": "Show the categories and line items",
    }
    for name, tip in expected.items():
        b = buttons.get(name)
        check(b is not None and b.description == tip,
              f"toolbar button '{name}' described by its tip")
    for node in walk(main_window):
        if showing(node) and node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST,
                              pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX) and not node.name:
            check(False, f"every control is named: a {node.getRoleName()} is not "
                         f"({node.description!r})")

    bar = find(main_window, pyatspi.ROLE_MENU_BAR)
    menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)
             if showing(bar.getChildAtIndex(i))]
    check(menus[:5] == ["File", "Items", "Recipes", "Options", "Help"] or
          all(menus) and len(menus) >= 5, f"menus named: {menus}")

    # A message box: read with its title and its text, answered through its buttons.
    press(buttons["Clear List and Start Over"])
    box = wait_for(lambda: next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                                 if w is not None and w.getRole() in (pyatspi.ROLE_ALERT,
                                                                      pyatspi.ROLE_DIALOG)
                                 and showing(w)), None), "the message box")
    if box is not None:
        check(bool(box.name) and bool(box.description),
              f"message box read with title and text: {box.name!r} / {box.description!r}")
        no = find(box, pyatspi.ROLE_PUSH_BUTTON, "No") or find(box, pyatspi.ROLE_PUSH_BUTTON, "&No")
        check(no is not None, "the box's No button is named")
        if no is not None:
            press(no)
        wait_for(lambda: None if showing(box) else True, "the message box closed")

    # The find box.
    press(find(main_window, pyatspi.ROLE_MENU_ITEM, "Find Item..."))
    finder = wait_for(lambda: top_window(app, "Find Item"), "the find box")
    if finder is not None:
        check(find(finder, pyatspi.ROLE_TEXT, "Find") is not None, "the find field is named")
        check(find(finder, pyatspi.ROLE_LIST, "Matching Items") is not None,
              "the find box's results are named")
        check(find(finder, pyatspi.ROLE_PUSH_BUTTON, "Add to List") is not None,
              "the find box's buttons are named")

    # The recipe view, through the toolbar button's accessible action.
    press(buttons["Show Recipe Collection"])
    recipes = wait_for(lambda: (lambda n: n if n is not None and showing(n) else None)(
        find(main_window, pyatspi.ROLE_LIST, "Available Recipes")), "the recipe view")
    if recipes is not None:
        states = lambda b: b.getState()
        check(states(buttons["Show Item Lists"]).contains(pyatspi.STATE_SENSITIVE)
              and not states(buttons["Show Recipe Collection"]).contains(pyatspi.STATE_SENSITIVE),
              "the toolbar's action switched views: Show Item Lists is now available")
        for name in ("New Recipe", "Delete Recipe", "Save Ingredient List",
                     "Get Ingredient List", "Make Single Web Page", "Make Index",
                     "Adjust Web Page Style"):
            b = find(main_window, pyatspi.ROLE_PUSH_BUTTON, name)
            check(b is not None and showing(b) and bool(b.description),
                  f"recipe button '{name}' named and described")
        editor = find(main_window, pyatspi.ROLE_TEXT, "Recipe Instructions")
        check(editor is not None and showing(editor), "the instructions box is named")

        # The style window, its pictures saying what they show.
        press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Adjust Web Page Style"))
        style = wait_for(lambda: top_window(app, "Grocella! - Web Page Style Settings"),
                         "the style window")
        if style is not None:
            for name, file in (("Back Graphic", "backsample.gif"),
                               ("Top Graphic", "topsample.gif"),
                               ("Side Graphic", "sidesample.gif")):
                pics = [n for n in walk(style) if n.name == name
                        and n.getRole() != pyatspi.ROLE_CHECK_BOX]
                check(bool(pics) and pics[0].description == "Picture " + file,
                      f"picture '{name}' says it shows {file}: "
                      f"{[p.description for p in pics]}")
            for name in ("Back Graphic", "Top Graphic", "Side Graphic", "Include Your List"):
                check(find(style, pyatspi.ROLE_CHECK_BOX, name) is not None,
                      f"check box '{name}'")
            for name in ("Font", "Font Color", "Background Color", "Choose Back Graphic",
                         "Narrower Page", "Wider Page", "Preview", "Save"):
                check(find(style, pyatspi.ROLE_PUSH_BUTTON, name) is not None,
                      f"style button '{name}'")
            press(find(style, pyatspi.ROLE_MENU_ITEM, "Quit Without Saving"))
            wait_for(lambda: None if top_window(app, style.name) else True,
                     "the style window closed")

    # The recipe import window: its fields and lists named as the labels beside them.
    press(find(main_window, pyatspi.ROLE_MENU_ITEM, "Import Recipe from Web Page..."))
    importer = wait_for(lambda: top_window(app, "Import Recipe from Web Page"),
                        "the recipe import window")
    if importer is not None:
        for role, name in ((pyatspi.ROLE_TEXT, "Web address or saved page"),
                           (pyatspi.ROLE_TEXT, "Recipe name"),
                           (pyatspi.ROLE_LIST, "Ingredient lines"),
                           (pyatspi.ROLE_LIST, "Matching catalogue items"),
                           (pyatspi.ROLE_TEXT, "Instructions"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Read"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Save Recipe")):
            check(find(importer, role, name) is not None, f"import window: '{name}'")
        press(find(importer, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))

    # Today's list as a QR code: the picture says the text it holds.
    press(find(main_window, pyatspi.ROLE_MENU_ITEM, "Show List on Phone"))
    phone = wait_for(lambda: top_window(app, "Today's List on Phone"), "the phone window")
    if phone is not None:
        code = next((n for n in walk(phone) if n.name == "QR code"), None)
        check(code is not None and "Dairy\u00b0" not in (code.description or "x")
              and "Milk" in (code.description or ""),
              f"the QR code says the list it holds: {code.description if code else None!r}")
        for name in ("< Previous", "Next >"):
            check(find(phone, pyatspi.ROLE_PUSH_BUTTON, name) is not None,
                  f"phone button '{name}'")

    print(f"{len(FAILURES)} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
