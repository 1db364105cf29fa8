#!/usr/bin/python3
"""End to end as a person plays: the stand-in server (fast pace), the stand-in lobby, which
starts the real client, and then only mouse clicks and keys on the X display (xdotool):
ready, a trump call during the deal when a call button lights up, every own turn of a round
played with the cards and the play button (leading: the lowest card; following: the hint, or
the hint's proposal with one card clicked off and on again), the result board closed with its
button, a second round's deal and first tricks, a setting ticked in the settings dialog, and
the exit button with the dialogs it brings.

What the driver sees: the window probe (a Win32 program of its own that lists the client's
windows and controls from the window manager's records), the X server's window geometry,
screenshots, the server's and the lobby's logs and the client's vorn.ini. At each stage the
screenshot is kept as artifacts/player-path-<stage>.png and checked: no magenta key pixels in
a shown button, the shown play button not one flat colour, every shown control of the frame
inside the part of the frame that the screen shows, no waiting banner while a round runs.
At the end: the client ended with status 0 and without a crash, the ticked setting is in
vorn.ini, and the server refused no request.

Without DISPLAY it runs itself on a fresh virtual display. Every process it starts is
stopped, also when a step fails or the time limit is reached.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image

SHOT_PREFIX = "player-path"
MAGENTA = (255, 0, 255)
BANNER_TEXT = (255, 230, 120)  # the yellow letters of the waiting banner's pictures
IDC = {"ready": 1046, "play": 1048, "call": (1051, 1052, 1053, 1054), "hint": 1069,
       "settings": 1002, "exit": 1004, "result_close": 1087,
       "silence": 1032, "ok": 1, "forced_exit": 1}
OWN_CHAIR = 0
TIME_LIMIT = 360  # seconds for the whole path


class StepFailed(Exception):
    pass


def log(text):
    print("player-path: " + text, flush=True)


# ---------------------------------------------------------------- processes and waiting

class Session:
    def __init__(self, args):
        self.args = args
        self.work = tempfile.mkdtemp(prefix="vorn-e2e-path.")
        self.procs = []
        self.server = None
        self.lobby = None
        self.client_pid = None
        self.deadline = time.monotonic() + TIME_LIMIT
        self.failures = {}
        self.shots = 0

    def path(self, name):
        return os.path.join(self.work, name)

    def read(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def start(self, argv, out_name):
        out = open(self.path(out_name), "wb")
        proc = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT,
                                start_new_session=True)
        self.procs.append(proc)
        return proc

    def stop_all(self):
        # The client, its lobby and a probe still running first (Wine names its processes by
        # their programs' Windows paths), then what this driver started itself.
        for pid in wine_processes_of((self.work, self.args.probe)):
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except OSError:
                    pass
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()

    def check(self, ok, fault, text):
        """A check of the path: its failure is recorded with what was seen, the path goes on.
        A fault seen again at a later stage is counted, not repeated."""
        if ok:
            return True
        if fault in self.failures:
            self.failures[fault][1] += 1
        else:
            self.failures[fault] = [text, 0]
            log("CHECK FAILED: " + text)
        return False


def wine_processes_of(paths):
    """The Wine processes of the programs at or under these paths."""
    found = []
    win_paths = [winpath(p) for p in paths]
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                line = f.read().decode("utf-8", "replace")
        except OSError:
            continue
        if any(p in line for p in win_paths):
            found.append(int(entry))
    return found


def wait_until(session, what, condition, seconds, interval=0.15):
    """Polls condition until it answers something true; fails the step after seconds."""
    end = min(time.monotonic() + seconds, session.deadline)
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= end:
            raise StepFailed("timed out waiting for " + what)
        time.sleep(interval)


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


# ---------------------------------------------------------------- what the driver sees

class Win:
    FIELDS = ("kind", "hwnd", "parent", "pid", "z", "id", "cls", "visible", "enabled",
              "wl", "wt", "wr", "wb", "cl", "ct", "cr", "cb", "text")

    def __init__(self, cols):
        for name, value in zip(self.FIELDS, cols):
            setattr(self, name, value if name in ("kind", "cls", "text") else int(value))

    @property
    def rect(self):
        return (self.wl, self.wt, self.wr, self.wb)

    @property
    def client(self):
        return (self.cl, self.ct, self.cr, self.cb)

    def __str__(self):
        return "%s id %d %r %s" % (self.cls, self.id, self.text, self.rect)


def probe(session):
    """The windows of the session and the client's controls (the window probe)."""
    out = subprocess.run([session.args.wine_run, session.args.probe, str(session.client_pid)],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30)
    wins = []
    for line in out.stdout.decode("utf-8", "replace").splitlines():
        cols = line.split("\t")
        if len(cols) == len(Win.FIELDS):
            wins.append(Win(cols))
    return wins


def find(wins, ctrl_id=None, cls=None, text=None, top=None, kind="child"):
    """The first window that fits; top limits children to those of one top-level window."""
    for w in wins:
        if (w.kind == kind and (ctrl_id is None or w.id == ctrl_id) and
                (cls is None or w.cls == cls) and (text is None or w.text == text) and
                (top is None or w.z == top.z)):
            return w
    return None


def client_dialogs(session, wins):
    """The client's shown dialog boxes (top-level windows of the dialog class)."""
    return [w for w in wins if w.kind == "top" and w.pid == session.client_pid and w.visible
            and w.cls == "#32770"]


def frame_of(session, wins):
    """The client's main window: its shown top-level window that holds the exit button."""
    for w in wins:
        if (w.kind == "top" and w.pid == session.client_pid and w.visible and
                find(wins, ctrl_id=IDC["exit"], top=w) is not None):
            return w
    return None


def table_buttons(wins, frame):
    """The table view's buttons: the children of the ready button's parent."""
    ready = next((w for w in wins if w.kind == "child" and w.z == frame.z and
                  w.id == IDC["ready"] and w.text != "IDC_TOP"), None)
    if ready is None:
        return None, {}
    view = next(w for w in wins if w.hwnd == ready.parent)
    return view, {w.id: w for w in wins if w.kind == "child" and w.parent == view.hwnd}


def shown_area(session, frame):
    """The part of the frame that the screen shows: the frame's client area as Wine has it, cut
    to the frame's X window as the X server has it (which Wine may not have resized) and to the
    screen."""
    out = subprocess.run(["xwininfo", "-root", "-children"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL).stdout.decode("utf-8", "replace")
    area = frame.client
    shown = None
    for line in out.splitlines():
        m = re.match(r'\s*0x[0-9a-f]+ "(.*)": \("vorn\.exe" "vorn\.exe"\)\s+'
                     r'(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
        if m and m.group(1) == frame.text:
            w, h, x, y = (int(m.group(i)) for i in range(2, 6))
            if shown is None or w * h > (shown[2] - shown[0]) * (shown[3] - shown[1]):
                shown = (x, y, x + w, y + h)
    for cut in (shown or area, (0, 0) + screen_size()):
        area = (max(area[0], cut[0]), max(area[1], cut[1]), min(area[2], cut[2]),
                min(area[3], cut[3]))
    return area


def screen_size():
    out = subprocess.run(["xdpyinfo"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL).stdout.decode()
    m = re.search(r"dimensions:\s+(\d+)x(\d+)", out)
    return (int(m.group(1)), int(m.group(2))) if m else (1280, 800)


def screenshot(session, stage):
    name = "%s-%s.png" % (SHOT_PREFIX, stage)
    path = os.path.join(session.args.artifacts, name)
    subprocess.run(["import", "-window", "root", path], check=True, timeout=30)
    session.shots += 1
    return Image.open(path).convert("RGB"), name


# ---------------------------------------------------------------- input

def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"], check=True)


def click(win):
    click_at((win.wl + win.wr) // 2, (win.wt + win.wb) // 2)


# ---------------------------------------------------------------- the checks of a stage

def inside(rect, area):
    return rect[0] >= area[0] and rect[1] >= area[1] and rect[2] <= area[2] and rect[3] <= area[3]


def covered(wins, win, x, y):
    """Whether a window above the control's own top-level window covers the point."""
    return any(w.kind == "top" and w.visible and w.z < win.z and w.wl <= x < w.wr and
               w.wt <= y < w.wb for w in wins)


def check_stage(session, stage, round_runs):
    """The screenshot of a stage, kept, and the checks of what it shows."""
    wins = probe(session)
    img, name = screenshot(session, stage)
    frame = frame_of(session, wins)
    if not session.check(frame is not None, "frame", "%s: no frame window of the client" % name):
        return
    view, table = table_buttons(wins, frame)
    check_button_keys(session, wins, img, name)
    check_play_face(session, img, table.get(IDC["play"]), name)
    check_controls_shown(session, wins, frame, name)
    if round_runs and view is not None:
        check_no_banner(session, img, view, name)


def check_button_keys(session, wins, img, name):
    """No magenta key pixels inside a shown button of the client (where nothing covers it)."""
    for b in wins:
        if not (b.kind == "child" and b.pid == session.client_pid and b.visible and
                b.cls == "Button" and b.wr > b.wl and b.wb > b.wt):
            continue
        hits = [(x, y) for y in range(max(b.wt, 0), min(b.wb, img.height))
                for x in range(max(b.wl, 0), min(b.wr, img.width))
                if img.getpixel((x, y)) == MAGENTA and not covered(wins, b, x, y)]
        session.check(not hits, ("magenta", b.id, b.text), "%s: button %s shows %d magenta "
                      "(0xFF00FF) pixels, first at %s" % (name, b, len(hits), hits[:3]))


def check_controls_shown(session, wins, frame, name):
    """Every shown control of the frame lies inside the part of the frame the screen shows."""
    area = shown_area(session, frame)
    cut = [w for w in wins if w.kind == "child" and w.z == frame.z and w.visible and
           w.cr > w.cl and w.cb > w.ct and not inside(w.client, area)]
    session.check(not cut, ("outside", frozenset((w.cls, w.id) for w in cut)),
                  "%s: %d shown controls of the frame lie outside the part of the frame the "
                  "screen shows %s (the frame's client area %s cut to its X window and the "
                  "screen): %s" % (name, len(cut), area, frame.client,
                                   "; ".join("%s client %s" % (w, w.client) for w in cut)))


def check_no_banner(session, img, view, name):
    """No waiting banner: its yellow letters are not where the table view draws it."""
    W, H = view.cr - view.cl, view.cb - view.ct
    box = (view.cl + W // 2 - 147, view.ct + H * 3 // 4 - 14,
           view.cl + W // 2 + 148, view.ct + H * 3 // 4 + 14)
    yellow = sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
                 if near(img.getpixel((x, y)), BANNER_TEXT, 12))
    session.check(yellow < 150, "banner", "%s: the waiting banner shows while the round runs: "
                  "%d of its yellow letter pixels in %s" % (name, yellow, box))


def flat_face(img, button):
    """The colour that covers the button's face inside its 3-pixel bevel when nothing is drawn
    on it (at least 97% of the face within a few steps of one colour), else None."""
    l, t, r, b = button.rect
    face = img.crop((l + 3, t + 3, r - 3, b - 3))
    colours = face.getcolors(face.width * face.height)
    main = max(colours)[1]
    share = sum(n for n, c in colours if near(c, main, 8)) / float(face.width * face.height)
    return main if share >= 0.97 else None


def near(c, ref, tol):
    return abs(c[0] - ref[0]) <= tol and abs(c[1] - ref[1]) <= tol and abs(c[2] - ref[2]) <= tol


# ---------------------------------------------------------------- the own hand on the screen

def is_card_face(c):
    return c[0] > 225 and c[1] > 225 and c[2] > 225


class Hand:
    """The own hand as the screen shows it: one row of cards at the bottom of the table view,
    15 pixels apart, a selected card standing 14 pixels higher."""

    def __init__(self, view, img):
        W, H = view.cr - view.cl, view.cb - view.ct
        if (W - 71) // 15 < 54:
            raise StepFailed("the table view is %d pixels wide: the hand would take two rows" % W)
        self.left, self.right = view.cl, view.cr
        top = view.ct + H - 26 - 110 + 14       # an unselected card's top edge
        self.y_mid = top + 50                   # crosses every card, selected or not
        self.y_raised = top - 7                 # crosses selected cards only
        self.img = img

    def faces(self, y):
        return [x for x in range(self.left, self.right) if is_card_face(self.img.getpixel((x, y)))]

    def lowest_card(self):
        """A point on the lowest card: the right-most one, drawn last and whole."""
        xs = self.faces(self.y_mid)
        return (max(xs) - 20, self.y_mid) if xs else None

    def raised(self):
        return self.faces(self.y_raised)

    def last_selected_card(self):
        """A point on the right-most selected card, left of where the next card begins."""
        xs = self.raised()
        return (max(xs) - 62, self.y_mid) if xs else None


def look_at_hand(session, view):
    img = screen_now(session)
    return Hand(view, img)


def screen_now(session):
    path = session.path("now.png")
    subprocess.run(["import", "-window", "root", path], check=True, timeout=30)
    return Image.open(path).convert("RGB")


# ---------------------------------------------------------------- the server's record

def server_lines(session, word):
    return [l for l in session.read("server.log").splitlines() if "word1=%d " % word in l]


def own_plays(session):
    return [l for l in server_lines(session, 221080) if " in " in l and
            " chair=%d " % OWN_CHAIR in l]


def leading_now(session, rounds_started):
    """Whether the own seat leads the trick it is asked to play in: the last play of the round
    completed a trick won by the own seat, or nothing has been played yet and the own seat is
    the banker."""
    log_text = session.read("server.log")
    tail = log_text[nth_index(log_text, "word1=211040 ", rounds_started + 1):]
    plays = [l for l in tail.splitlines() if "word1=221170 " in l and " out " in l]
    if plays:
        return " complete=1" in plays[-1] and " next=%d " % OWN_CHAIR in plays[-1]
    ended = [l for l in tail.splitlines() if "word1=225105 " in l]
    return bool(ended) and " banker=%d " % OWN_CHAIR in ended[-1]


def nth_index(text, piece, n):
    """Where the n-th occurrence of the piece starts (n from 1); 0 when there is none."""
    at = -1
    for _ in range(n):
        at = text.find(piece, at + 1)
        if at < 0:
            return 0
    return max(at, 0)


def count(session, word):
    # One notification goes to every client; the server has one person's client here.
    return len([l for l in server_lines(session, word) if " out " in l])


# ---------------------------------------------------------------- the steps of the path

def start_programs(session):
    a = session.args
    game = session.path("game")
    os.makedirs(game)
    # The client runs from a folder of its own, so its vorn.ini and daily log are this run's.
    client_dir = os.path.dirname(a.client)
    for name in os.listdir(client_dir):
        src = os.path.join(client_dir, name)
        if name == "skins":
            shutil.copytree(src, os.path.join(game, name))
        elif name.endswith((".exe", ".dll")):
            shutil.copy(src, game)
    lobby_dir = session.path("lobby")
    os.makedirs(lobby_dir)
    shutil.copy(a.lobby, lobby_dir)
    # Every pace option is given: bots move 50 ms after their turn comes; the calling stays open
    # 25 s plus the clock from the round start, longer than the client's 22-second deal, so
    # call buttons can light up while cards arrive (the client's own pass ends the calling);
    # a person has 30 s for a play, the driver takes about one; a finished trick does not hold
    # the next lead back, and the bots call once 40 % of the deal has gone by.
    session.server = session.start(
        [a.server, "--port", "0", "--humans", "1", "--seed", str(a.seed), "--clock", "30",
         "--bot-ms", "50", "--deal-ms", "25000", "--trick-ms", "0", "--call-share", "40", "--log", session.path("server.log"),
         "--keys", a.keys, "--port-file", session.path("port")], "server.out")
    port = wait_until(session, "the server's port", lambda: session.read("port").strip(), 10)
    session.lobby = session.start(
        [a.wine_run, "--gui", os.path.join(lobby_dir, os.path.basename(a.lobby)),
         "--keys", winpath(a.keys), "--share", winpath(a.share), "--server", "127.0.0.1",
         "--port", port, "--user", "1001", "--table", "0", "--chair", str(OWN_CHAIR),
         "--exit-grace", "1", "--log", winpath(session.path("lobby.log")),
         "--cardfaces", winpath(a.cardfaces),
         "--client", winpath(os.path.join(game, os.path.basename(a.client)))], "lobby.out")
    pid = wait_until(session, "the lobby to start the client",
                     lambda: re.search(r"client started pid=(\d+)", session.read("lobby.log")), 90)
    session.client_pid = int(pid.group(1))
    wait_until(session, "the client to take the lobby's snapshot",
               lambda: "send type=1 " in session.read("lobby.log"), 90)


def wait_for_table_button(session, ctrl_id, what, seconds, enabled=True):
    def shown():
        wins = probe(session)
        frame = frame_of(session, wins)
        if frame is None:
            return None
        view, table = table_buttons(wins, frame)
        b = table.get(ctrl_id)
        return (wins, view, b) if b and b.visible and (b.enabled or not enabled) else None
    return wait_until(session, what, shown, seconds, 0.25)


def get_ready(session, rounds_started):
    wins, view, ready = wait_for_table_button(session, IDC["ready"], "the ready button", 90)
    check_stage(session, "ready-%d" % (rounds_started + 1), round_runs=False)
    click(ready)
    wait_until(session, "the round to start (211040)",
               lambda: count(session, 211040) > rounds_started, 30)
    log("round %d started" % (rounds_started + 1))


def call_during_deal(session, rounds_started):
    """Watches the call buttons until the calling ends; clicks the first that lights up."""
    called = False
    first = True
    while count(session, 225105) <= rounds_started:
        wins = probe(session)
        frame = frame_of(session, wins)
        if frame is None:
            raise StepFailed("the client's window went away during the deal")
        if first:
            check_stage(session, "deal-%d" % (rounds_started + 1), round_runs=True)
            first = False
        view, table = table_buttons(wins, frame)
        lit = [table[i] for i in IDC["call"] if i in table and table[i].visible and
               table[i].enabled]
        if lit and not called:
            log("call button %s lit up: clicking it" % lit[0])
            calls_before = len([l for l in server_lines(session, 225000) if " in " in l])
            click(lit[0])
            wait_until(session, "the trump call request (225000)", lambda: len(
                [l for l in server_lines(session, 225000) if " in " in l]) > calls_before, 15)
            check_stage(session, "call-%d" % (rounds_started + 1), round_runs=True)
            called = True
        if time.monotonic() > session.deadline:
            raise StepFailed("timed out in the deal")
        time.sleep(0.3)
    if not called:
        log("no call button lit up during deal %d" % (rounds_started + 1))
    check_dealt(session, rounds_started)
    return called


def check_dealt(session, rounds_started):
    """After the calling the deal has brought the own hand its 54 cards: one row, 15 pixels
    from card to card and the last card whole, 15 x 53 + 71 pixels wide."""
    wins = probe(session)
    view, _ = table_buttons(wins, frame_of(session, wins))
    hand = look_at_hand(session, view)
    xs = hand.faces(hand.y_mid)
    span = max(xs) - min(xs) + 1 if xs else 0
    session.check(abs(span - (15 * 53 + 71)) <= 12, ("deal", rounds_started),
                  "deal %d: the own hand on the screen is %d pixels wide, not the %d of 54 cards"
                  % (rounds_started + 1, span, 15 * 53 + 71))


def play_turn(session, turn, rounds_started, stage):
    """One own turn: the play button is shown. Leading: the lowest card; following: the hint,
    on every other turn with one proposed card clicked off and on again; then the play button."""
    wins, view, play = wait_for_table_button(session, IDC["play"], "the play button", 5,
                                             enabled=False)
    _, table = table_buttons(wins, frame_of(session, wins))
    if stage:
        check_stage(session, stage, round_runs=True)
    else:
        check_play_face(session, screen_now(session), table.get(IDC["play"]), "turn %d" % turn)
    plays_before = len(own_plays(session))
    if leading_now(session, rounds_started):
        hand = look_at_hand(session, view)
        where = hand.lowest_card()
        if where is None:
            raise StepFailed("turn %d: no card of the own hand on the screen" % turn)
        click_at(*where)
        how = "lead: the lowest card"
    else:
        click(table[IDC["hint"]])
        how = "follow: the hint"
        if turn % 2 == 0:
            hand = wait_until(session, "the hint's proposal to stand out", lambda: (
                lambda h: h if h.raised() else None)(look_at_hand(session, view)), 5)
            where = hand.last_selected_card()
            click_at(*where)
            wait_until(session, "the clicked card to go down", lambda: len(
                look_at_hand(session, view).raised()) < len(hand.raised()), 5)
            click_at(where[0], where[1] + 25)  # not where the first click was: no double click
            wait_until(session, "the clicked card to stand out again", lambda: len(
                look_at_hand(session, view).raised()) == len(hand.raised()), 5)
            how += ", one card clicked off and on"
    _, _, play = wait_for_table_button(session, IDC["play"], "the play button to light up", 5)
    check_play_face(session, screen_now(session), play, "turn %d, cards chosen" % turn)
    click(play)
    wait_until(session, "the own play (221080) of turn %d" % turn,
               lambda: len(own_plays(session)) > plays_before, 10)
    log("turn %d: %s" % (turn, how))


def check_play_face(session, img, play, what):
    """The shown play button has a face: a picture is drawn on it, enabled or not."""
    if play is not None and play.visible:
        flat = flat_face(img, play)
        session.check(flat is None, ("blank", play.enabled), "%s: the play button %s (%s) is "
                      "blank: its face is one colour, %s" % (
                          what, play, "enabled" if play.enabled else "disabled", flat))


def play_tricks(session, rounds_started, until_result, turns=None):
    """Plays every own turn until the round's result, or the given number of turns."""
    turn = 0
    while True:
        if count(session, 211080) > rounds_started and until_result:
            return turn
        if turns is not None and turn >= turns:
            return turn
        wins = probe(session)
        frame = frame_of(session, wins)
        if frame is None:
            raise StepFailed("the client's window went away during the play")
        _, table = table_buttons(wins, frame)
        play = table.get(IDC["play"])
        if play is not None and play.visible:
            turn += 1
            stage = None
            if turn <= 2 or turn % 10 == 0:
                stage = "round%d-turn%02d" % (rounds_started + 1, turn)
            play_turn(session, turn, rounds_started, stage)
        elif time.monotonic() > session.deadline:
            raise StepFailed("timed out in the play of round %d" % (rounds_started + 1))
        else:
            time.sleep(0.2)


def close_result(session):
    def board():
        wins = probe(session)
        for top in client_dialogs(session, wins):
            b = find(wins, ctrl_id=IDC["result_close"], top=top)
            if b is not None and b.visible:
                return wins, b
        return None
    wins, button = wait_until(session, "the result board", board, 20)
    check_stage(session, "result", round_runs=False)
    click(button)
    wait_until(session, "the result board to close", lambda: board() is None, 10)
    log("result board closed")


def change_setting(session):
    wins = probe(session)
    frame = frame_of(session, wins)
    click(find(wins, ctrl_id=IDC["settings"], top=frame))

    def dialog():
        wins = probe(session)
        for top in client_dialogs(session, wins):
            box = find(wins, ctrl_id=IDC["silence"], top=top)
            if box is not None and box.visible:
                return wins, top, box
        return None
    wins, top, box = wait_until(session, "the settings dialog", dialog, 10)
    click(box)
    check_stage(session, "settings", round_runs=True)
    click(find(wins, ctrl_id=IDC["ok"], top=top))
    wait_until(session, "the settings dialog to close", lambda: dialog() is None, 10)
    log("settings: ticked %r and confirmed" % box.text)
    return box.text


def leave(session):
    """The exit button, then the dialogs it brings: the exit request is answered with a forced
    exit, a question box with its OK button; until the client has ended."""
    wins = probe(session)
    click(find(wins, ctrl_id=IDC["exit"], top=frame_of(session, wins)))
    answered = 0
    while "client ended pid=" not in session.read("lobby.log"):
        wins = probe(session)
        dialogs = client_dialogs(session, wins)
        if dialogs:
            top = dialogs[0]
            button = (find(wins, ctrl_id=IDC["forced_exit"], top=top) or
                      find(wins, cls="Button", text="确定", top=top))
            if button is not None and button.visible:
                answered += 1
                check_stage(session, "exit-dialog%d" % answered, round_runs=True)
                log("exit: answering %r with %r" % (top.text, button.text))
                click(button)
                wait_until(session, "the dialog %r to close" % top.text, lambda: all(
                    w.hwnd != top.hwnd or not w.visible for w in probe(session)), 10)
        if time.monotonic() > session.deadline:
            raise StepFailed("timed out waiting for the client to end after the exit button")
        time.sleep(0.2)
    return answered


def check_end(session, setting_text):
    lobby = session.read("lobby.log")
    m = re.search(r"client ended pid=%d code=(\d+)" % session.client_pid, lobby)
    session.check(m is not None and m.group(1) == "0", "exit code",
                  "the client ended with %s (lobby: %r)" % (
                      "code " + m.group(1) if m else "no end recorded",
                      m.group(0) if m else lobby[-300:]))
    try:
        session.lobby.wait(30)
    except subprocess.TimeoutExpired:
        session.check(False, "lobby end", "the lobby did not end after its client")
    out = session.read("lobby.out")
    crash = [l for l in out.splitlines() if l.startswith("wine: Unhandled")]
    session.check(not crash, "crash", "a Wine program crashed: %s" % crash[:2])
    ini = ""
    for name in os.listdir(session.path("game")):
        if name.lower() == "vorn.ini":
            with open(session.path("game/" + name), "rb") as f:
                ini = f.read().decode("gbk", "replace")
    session.check(re.search(r"(?im)^\s*Silence\s*=\s*1\s*$", ini) is not None, "setting",
                  "the ticked setting %r is not in vorn.ini: [GAMESET] holds %r" % (
                      setting_text, re.findall(r"(?im)^\s*(?:Silence|BankerColor|"
                                               r"RejectKanPaiAsk)\s*=[^\r\n]*", ini) or ini[:200]))
    session.server.send_signal(signal.SIGTERM)
    try:
        status = session.server.wait(20)
    except subprocess.TimeoutExpired:
        status = "none: it did not end"
    session.check(status == 0, "server end", "the server ended with status %s" % status)
    refused = [l for l in session.read("server.log").splitlines() if "refused client=" in l]
    session.check(not refused, "refused", "the server refused requests: %s" % refused[:3])


def run_path(session):
    start_programs(session)
    get_ready(session, 0)
    call_during_deal(session, 0)
    turns = play_tricks(session, 0, until_result=True)
    log("round 1: %d own turns played" % turns)
    session.check(turns > 0, "no turn", "round 1 ended without an own turn")
    close_result(session)
    get_ready(session, 1)
    call_during_deal(session, 1)
    check_stage(session, "round2-dealt", round_runs=True)
    play_tricks(session, 1, until_result=False, turns=3)
    setting = change_setting(session)
    leave(session)
    check_end(session, setting)


def keep_records(session):
    """The logs and the client's settings file go with the screenshots."""
    names = ["server.log", "lobby.log", "lobby.out"]
    game = session.path("game")
    if os.path.isdir(game):
        names += ["game/" + n for n in os.listdir(game) if n.lower().endswith((".ini", ".log"))]
    for name in names:
        if os.path.isfile(session.path(name)):
            shutil.copy(session.path(name), os.path.join(
                session.args.artifacts, "%s-%s" % (SHOT_PREFIX, os.path.basename(name))))


def main():
    parser = argparse.ArgumentParser()
    for name in ("server", "keys", "lobby", "client", "cardfaces", "share", "probe",
                 "wine-run", "xvfb", "artifacts"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--seed", type=int, default=6)  # a deal in which the own call can win
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        os.execv(args.xvfb, [args.xvfb, sys.executable] + sys.argv)
    os.makedirs(args.artifacts, exist_ok=True)
    for name in os.listdir(args.artifacts):
        if name.startswith(SHOT_PREFIX + "-"):
            os.remove(os.path.join(args.artifacts, name))
    session = Session(args)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    status = 1
    try:
        run_path(session)
        status = 1 if session.failures else 0
    except StepFailed as e:
        log("STEP FAILED: %s" % e)
        try:
            screenshot(session, "failed-step")
        except Exception:
            pass
    finally:
        session.stop_all()
        if status != 0:
            for name in ("server.log", "lobby.log", "lobby.out"):
                print("== %s (last lines)" % name)
                print("\n".join(session.read(name).splitlines()[-25:]))
        for text, again in session.failures.values():
            log("failed: %s%s" % (text, " (seen again at %d later stages)" % again
                                  if again else ""))
        keep_records(session)
        shutil.rmtree(session.work, ignore_errors=True)
    log("%d screenshots under %s" % (session.shots, args.artifacts))
    sys.exit(status)


if __name__ == "__main__":
    main()
