#!/usr/bin/python3
# The real game as a screen reader meets it over AT-SPI: its tree, its
# names and the events it sends. Reads the opening picture and the about
# window, sets up a game against two computers in Preferences, plays a turn
# by keys as a player does, and listens for what the board announces: the
# throw and the square, where everyone stands, the computers' turns.
# Usage: screen-reader.py PROGRAM (under a display and a D-Bus session)
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def fail(text):
    print("FAIL: " + text)
    failures.append(text)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, seconds=20):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        found = what()
        if found:
            return found
        time.sleep(0.05)
    return None


def children(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child


def walk(obj):
    for child in children(obj):
        yield child
        yield from walk(child)


def find(root, role, name=None):
    for obj in walk(root):
        if obj.get_role() == role and (name is None or obj.get_name() == name):
            return obj
    return None


def showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)


def press(obj):
    Atspi.Action.do_action(obj, 0)


def key(keysym, alt=False, ctrl=False):
    # Keys go through the display, as a player's do. An action that opens a
    # modal window would not return until the window closes.
    mask = (AltMask if alt else 0) | (CtrlMask if ctrl else 0)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    pump(0.2)


Return, Escape, Down = 0xFF0D, 0xFF1B, 0xFF54
AltMask, CtrlMask = 1 << 3, 1 << 2


def spoken_name(obj):
    # As a screen reader names a control: its label, where one labels it.
    for relation in obj.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            label = relation.get_target(0).get_name()
            if label:
                return label
    return obj.get_name()


program = sys.argv[1]
game = subprocess.Popen([program])


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_process_id() == game.pid:
            return app
    return None


announced = []


def on_showing(event):
    if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        announced.append(event.source.get_name())


listener = Atspi.EventListener.new(on_showing)
listener.register("object:state-changed:showing")


def announcement(test):
    def seen():
        return next((text for text in announced if test(text)), None)

    return seen


def window(name):
    def seen():
        for top in children(app):
            if top.get_name() == name and showing(top):
                return top
        return None

    return seen


try:
    app = wait_for(application)
    if app is None:
        fail("the game does not show on the accessibility bus")
        sys.exit(1)

    # The opening picture: one thing with the game's name, that says Enter goes on.
    splash = wait_for(lambda: next((w for w in children(app) if w.get_description() and showing(w)), None))
    if splash is None:
        fail("no opening picture with a description")
    else:
        if splash.get_name() != "Vakora Straatrijk" or "Enter" not in splash.get_description():
            fail(f"the opening picture reads {splash.get_name()!r}, {splash.get_description()!r}")
        if splash.get_child_count() != 0:
            fail(f"the opening picture has {splash.get_child_count()} parts to read one by one")
        pump(0.5)
        announced.clear()
        key(Return)
        if not wait_for(lambda: not showing(splash)):
            fail("Enter does not leave the opening picture")
        # The board, in view again, says whose turn it is.
        if not wait_for(announcement(lambda text: text == "Speler 1 aan de beurt."), 5):
            fail(f"the board does not say whose turn it is as it comes into view: {announced}")

    board = wait_for(lambda: find(app, Atspi.Role.FRAME, "Vakora Straatrijk"))
    # The squares: the board's panels that have a name.
    squares = {s.get_name(): s for s in walk(board) if s.get_role() == Atspi.Role.FILLER and s.get_name()}
    if len(squares) != 40:
        fail(f"{len(squares)} named squares, not 40")

    # The about window says what it is, whatever its caption shows.
    key(ord("v"), alt=True)
    for _ in range(3):
        key(Down)
    key(Return)
    about = wait_for(window("Over Vakora Straatrijk"), 5)
    if about is None:
        fail("the about window does not read as \"Over Vakora Straatrijk\"")
    else:
        key(Escape)
        wait_for(lambda: not showing(about), 5)

    # Preferences: every control says which seat it is about.
    key(ord("f"), alt=True)
    for _ in range(3):
        key(Down)
    key(Return)
    preferences = wait_for(window("Voorkeuren"))
    if preferences is None:
        fail("Preferences does not open as \"Voorkeuren\"")
        sys.exit(1)
    controls = [
        c
        for c in walk(preferences)
        if c.get_role()
        in (Atspi.Role.CHECK_BOX, Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.SLIDER, Atspi.Role.COMBO_BOX)
        and showing(c)
    ]
    names = [spoken_name(c) for c in controls]
    print("Preferences reads:", names)
    expected = {"Aantal spelers"}
    for n in range(1, 5):
        expected |= {f"Naam van speler {n}", f"Speler {n} is de computer", f"Niveau van speler {n}"}
    for n in range(2, 5):
        expected.add(f"Speler {n} speelt op afstand")
    if missing := expected - set(names):
        fail(f"Preferences has no control named {sorted(missing)}")
    if len(set(names)) != len(names) or "" in names:
        fail(f"Preferences has unnamed or twice named controls: {names}")
    for level in (c for c in controls if c.get_role() == Atspi.Role.COMBO_BOX):
        # Orca reads the choice from the description.
        if level.get_description() != level.get_name():
            fail(f"{spoken_name(level)} does not tell its choice: {level.get_description()!r}")

    # Three seats, two of them the computer's.
    by_name = dict(zip(names, controls))
    Atspi.Value.set_current_value(by_name["Aantal spelers"], 3)
    for n in (2, 3):
        press(by_name[f"Speler {n} is de computer"])
    pump(0.5)
    for n in (2, 3):
        if not by_name[f"Speler {n} is de computer"].get_state_set().contains(Atspi.StateType.CHECKED):
            fail(f"speler {n} is not ticked as the computer")
    press(find(preferences, Atspi.Role.PUSH_BUTTON, "OK"))
    # A new count of players asks to restart; Enter says yes.
    if not wait_for(lambda: not showing(preferences), 2):
        key(Return)
    if not wait_for(lambda: not showing(preferences)):
        fail("OK does not close Preferences")

    # A throw of speler 1: what was thrown and where the pawn came.
    key(ord("n"))
    pump(0.5)
    announced.clear()
    key(ord("r"))
    pump(0.3)
    key(ord("r"))
    throw = wait_for(announcement(lambda text: text.startswith("Speler 1 gooit")))
    if throw is None:
        fail(f"no announcement of speler 1's throw: {announced}")

    # Where the pawn came, said with the throw or, after a notice of a
    # double, once it moves. A question or notice is answered as it comes.
    def landed():
        return announcement(lambda text: text.startswith("Speler 1") and "komt op " in text)()

    def dialog_shown():
        return next((w for w in children(app) if w.get_role() == Atspi.Role.DIALOG and showing(w)), None)

    def answer_dialogs():
        for _ in range(6):
            dialog = wait_for(dialog_shown, 2)
            if dialog is None:
                return
            buttons = [b for b in walk(dialog) if b.get_role() == Atspi.Role.PUSH_BUTTON]
            print("A dialog reads:", [(b.get_name(), b.get_description()) for b in buttons])
            # No to a question, OK to a notice.
            key(Escape if len(buttons) > 1 else Return)
            wait_for(lambda: not showing(dialog), 5)

    answer_dialogs()
    print("Announced:", announced)
    place = landed()
    if place is None:
        fail(f"no announcement says where speler 1 came: {announced}")
    elif not any(f"komt op {name}." in place for name in squares):
        fail(f"the announcement names no square: {place!r}")

    # Where speler 1 stands: the pawn on its square, the square naming it.
    pawn = next((p for p in walk(board) if p.get_name() == "Pion van Speler 1"), None)
    if pawn is None:
        fail("no pawn is named for speler 1")
        sys.exit(1)
    square = pawn.get_parent().get_name()
    print("Speler 1 stands on", square, "-", pawn.get_parent().get_description())
    if square not in squares or "Speler 1" not in pawn.get_parent().get_description():
        fail(f"speler 1's square {square!r} reads {pawn.get_parent().get_description()!r}")
    for n in (2, 3):
        if f"Speler {n}" not in squares["Af-veld"].get_description():
            fail(f"the start square does not name speler {n}: {squares['Af-veld'].get_description()!r}")

    # The key that tells where everyone stands.
    announced.clear()
    key(ord("w"))
    standings = wait_for(announcement(lambda text: text.startswith("Speler 1:")), 5)
    print("W tells:", standings)
    if standings is None:
        fail(f"W tells nothing: {announced}")
    else:
        if not standings.startswith(f"Speler 1: {square}, "):
            fail(f"W does not tell speler 1's square {square!r}: {standings!r}")
        if "Speler 3: Af-veld, 30000 euro." not in standings or "Speler 4" in standings:
            fail(f"W does not tell the other seats as they are: {standings!r}")

    # A double throws again, until Next hands the turn on.
    next_button = find(board, Atspi.Role.PUSH_BUTTON, "Next")
    for _ in range(3):
        if next_button.get_state_set().contains(Atspi.StateType.ENABLED):
            break
        key(ord("r"))
        pump(0.3)
        key(ord("r"))
        answer_dialogs()

    # The computers' turns are told as they play them, until it is speler 1's again.
    announced.clear()
    key(ord("n"))
    back = wait_for(announcement(lambda text: text.endswith("Speler 1 aan de beurt.")), 90)
    print("The computers' turns:", announced)
    for n in (2, 3):
        if not any(text.startswith(f"Speler {n} aan de beurt.") for text in announced):
            fail(f"speler {n}'s turn is not told")
        if not any(f"Speler {n} gooit " in text for text in announced):
            fail(f"speler {n}'s throw is not told")
    if back is None:
        fail("speler 1's next turn is not told")

    # The history has a name and opens on its newest line.
    key(ord("h"), ctrl=True)
    history = wait_for(lambda: find(app, Atspi.Role.TEXT, "Verloop van het spel"), 5)
    if history is None:
        fail("the history has no text named \"Verloop van het spel\"")
    else:
        text = Atspi.Text.get_text(history, 0, -1)
        caret = Atspi.Text.get_caret_offset(history)
        newest = text.rstrip("\n").rfind("\n") + 1
        if newest == 0 or caret != newest:
            fail(f"the history opens at {caret}, not on its newest line at {newest}: {text!r}")
finally:
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()

if failures:
    sys.exit(1)
print("screen-reader: the game reads as a screen reader needs it")
