// The browser seat: the XMPP calls and the drawing. Everything else, from
// the protocol to the host check and the order of the steps, is the game's
// own C++ in webseat.wasm; each call into it returns a frame of what to
// send and what to show.
import { client, xml } from "@xmpp/client";

const started = performance.now();
// For bench/web.sh: times in ms from the page's start, and for each step
// from its stanza to the board drawn, and from a press to the board it made.
const figures = { moduleReady: 0, online: 0, firstBoard: 0, steps: [], pressToBoard: [], pressAt: 0 };
globalThis.vakoraFigures = figures;

const $ = (id) => document.getElementById(id);
const status = (text) => { $("status").textContent = text; };

const MucUser = "http://jabber.org/protocol/muc#user";
const EventKind = { Connected: 0, Failed: 1, Disconnected: 2, RoomJoined: 3, OccupantJoined: 4, OccupantLeft: 5, Message: 6 };

const module = await globalThis.WebSeat();
figures.moduleReady = performance.now() - started;
const call = (name, types, args) => JSON.parse(module.ccall(name, "string", types, args));
const seat = {
    open: (link) => call("ws_open", ["string"], [link]),
    start: (name, secret) => call("ws_start", ["string", "string"], [name, secret]),
    event: (kind, e = {}) => call("ws_event", ["number", "string", "string", "string", "number", "string", "number", "string"],
        [kind, e.from ?? "", e.nick ?? "", e.oldNick ?? "", e.owner ? 1 : 0, e.body ?? "", e.isPrivate ? 1 : 0, e.text ?? ""]),
    press: (button) => call("ws_press", ["number"], [button]),
    answer: (id, result) => call("ws_answer", ["string", "number"], [id, result]),
    leave: () => call("ws_leave", [], []),
};

const invitation = seat.open(location.hash);
// The tab's own: a reload finds it again, another tab or a closed one does not.
const storeKey = invitation.ok ? `vakora-straatrijk:${invitation.room}@${invitation.service}` : "";
const stored = () => { try { return JSON.parse(sessionStorage.getItem(storeKey) ?? "{}"); } catch { return {}; } };
const store = (value) => sessionStorage.setItem(storeKey, JSON.stringify({ ...stored(), ...value }));

let xmpp = null;
let room = "";
let joined = false;
let playerName = "";
// With an account of one's own instead of the guest host; the password
// stays in this variable, for reconnecting, and nowhere else.
let account = null;
let reconnecting = false;
const occupants = new Map(); // nick -> bare address
const bare = (jid) => String(jid).split("/")[0];

function send(stanza) {
    xmpp?.send(stanza).catch(() => {});
}

function act(frame) {
    if (globalThis.vakoraTrace) console.log("frame", JSON.stringify({ ...frame, board: !!frame.board }).slice(0, 600));
    for (const op of frame.out ?? []) {
        if (op.op === "join") {
            room = op.room;
            const x = xml("x", { xmlns: "http://jabber.org/protocol/muc" }, xml("history", { maxstanzas: "0" }));
            if (op.password)
                x.append(xml("password", {}, op.password));
            send(xml("presence", { to: `${op.room}/${op.nick}` }, x));
        } else if (op.op === "send") {
            send(xml("message", { to: op.to, type: "chat" }, xml("body", {}, op.body)));
        } else if (op.op === "leave") {
            xmpp?.stop().catch(() => {});
        }
    }
    if (frame.secret)
        store({ secret: frame.secret });
    show(frame);
}

// --- Drawing
function squareCell(index) {
    // Square 1 in the bottom right corner, on round the clock's other way.
    const i = index - 1;
    if (i <= 10) return [11, 11 - i];
    if (i <= 20) return [11 - (i - 10), 1];
    if (i <= 30) return [1, 1 + (i - 20)];
    return [1 + (i - 30), 11];
}

const squares = [];
function makeBoard() {
    const board = $("board");
    for (let n = 1; n <= 40; ++n) {
        const cell = document.createElement("div");
        cell.className = "square";
        const [row, column] = squareCell(n);
        cell.style.gridArea = `${row} / ${column}`;
        const name = document.createElement("span");
        const built = document.createElement("span");
        const pawns = document.createElement("span");
        pawns.className = "pawns";
        cell.append(name, built, pawns);
        board.append(cell);
        squares[n] = { cell, name, built, pawns };
    }
}

const faces = ["", "⚀", "⚁", "⚂", "⚃", "⚄", "⚅"];
function drawBoard(board) {
    board.squares.forEach((square, i) => {
        const shown = squares[i + 1];
        shown.name.textContent = square.name;
        shown.cell.style.background = square.colour ?? "#fff";
        shown.built.textContent = square.hotel ? "Hotel" : square.houses ? "⌂".repeat(square.houses) : "";
        shown.built.className = square.hotel ? "hotel" : "houses";
        shown.cell.title = square.mortgaged ? `${square.name} (hypotheek)` : square.name;
        shown.pawns.replaceChildren();
    });
    const list = $("players");
    list.replaceChildren();
    for (const player of board.players) {
        if (player.visible && squares[player.square]) {
            const pawn = document.createElement("span");
            pawn.className = "pawn";
            pawn.style.background = player.colour;
            pawn.title = player.name;
            squares[player.square].pawns.append(pawn);
        }
        const item = document.createElement("li");
        item.style.borderLeftColor = player.colour;
        item.className = player.you ? "you" : "";
        item.dataset.seat = player.seat;
        item.textContent = `${player.name}: ${player.money}${player.note ? ` (${player.note})` : ""}${player.you ? " (jij)" : ""}`;
        list.append(item);
    }
    $("banner").textContent = board.banner;
    $("banner").style.background = board.bannerColour;
    $("die1").textContent = faces[board.dice[0]] ?? board.dice[0];
    $("die2").textContent = faces[board.dice[1]] ?? board.dice[1];
    $("dice").setAttribute("aria-label", `De stenen: ${board.dice[0]} en ${board.dice[1]}`);
    $("dice").className = board.rolling ? "rolling" : "";
    $("diceButton").disabled = !board.diceButton;
    const next = $("nextButton");
    setCaption(next, board.nextCaption.replace("\n", " "), "N");
    next.disabled = !board.nextButton;
    if (board.diceButton) $("diceButton").focus();
    else if (board.nextButton) next.focus();
}

function setTurnButtons(on) {
    if (!on) {
        $("diceButton").disabled = true;
        $("nextButton").disabled = true;
    }
}

// "&Jaa." as the desktop shows it: the letter after "&" is the key.
function setCaption(button, caption, key) {
    const at = caption.indexOf("&");
    const text = caption.replace("&", "");
    const letter = key ?? (at >= 0 ? text[at] : "");
    const spot = key ? text.toUpperCase().indexOf(key) : at;
    button.replaceChildren();
    if (spot >= 0) {
        const underlined = document.createElement("u");
        underlined.textContent = text[spot];
        button.append(text.slice(0, spot), underlined, text.slice(spot + 1));
    } else {
        button.append(text);
    }
    button.dataset.key = letter.toLowerCase();
}

function say(text) {
    const line = document.createElement("p");
    line.textContent = text;
    const live = $("live");
    live.append(line);
    while (live.childElementCount > 5) live.firstElementChild.remove();
}

let askShown = "";
function showQuestion(ask) {
    const box = $("question");
    if (!ask) {
        box.hidden = true;
        askShown = "";
        return;
    }
    if (askShown === ask.id) return;
    askShown = ask.id;
    $("questionCaption").textContent = ask.caption;
    $("questionLines").textContent = ask.lines.filter((l) => l).join("\n");
    const buttons = $("questionButtons");
    buttons.replaceChildren();
    for (const choice of ask.buttons) {
        const button = document.createElement("button");
        button.type = "button";
        setCaption(button, choice.caption);
        button.setAttribute("aria-label", choice.name);
        button.disabled = !choice.enabled;
        button.dataset.result = choice.result;
        button.addEventListener("click", () => act(seat.answer(ask.id, choice.result)));
        buttons.append(button);
    }
    box.hidden = false;
    say(`${ask.caption}. ${ask.lines.filter((l) => l).join(" ")}`);
    buttons.querySelector("button:not(:disabled)")?.focus();
}

function show(frame) {
    if (frame.board && frame.game) {
        if ($("table").hidden) {
            $("table").hidden = false;
            $("join").hidden = true;
            status("");
        }
        drawBoard(frame.board);
        if (!figures.firstBoard)
            figures.firstBoard = performance.now() - started;
    } else if (frame.seat && !frame.game) {
        status(`Je hebt plaats ${frame.seat}. Wachten tot het spel begint…`);
    }
    const history = $("history");
    if (frame.historyReset) history.replaceChildren();
    for (const line of frame.history ?? []) {
        const item = document.createElement("li");
        item.textContent = line;
        history.append(item);
        if (!frame.historyReset) say(line);
    }
    while (history.childElementCount > 500) history.firstElementChild.remove();
    for (const notice of frame.notices ?? []) {
        const text = notice.lines.filter((l) => l).join("\n");
        $("notice").textContent = `${notice.caption}\n${text}`;
        say(`${notice.caption}. ${text}`);
    }
    for (const error of frame.errors ?? []) status(error);
    showQuestion(frame.ask);
    if (frame.over) {
        $("over").textContent = frame.over.text;
        $("over").dataset.winner = frame.over.winner;
        say(frame.over.text);
    }
    if (frame.ended) {
        status(frame.ended.text);
        say(frame.ended.text);
        setTurnButtons(false);
        // A dropped connection comes back by itself; anything else is the end here.
        if (!reconnecting) {
            xmpp?.stop().catch(() => {});
            xmpp = null;
        }
    }
}

// --- The chat server
function onStanza(stanza) {
    if (globalThis.vakoraTrace) console.log("in", stanza.toString().slice(0, 1200));
    const from = stanza.attrs.from ?? "";
    if (stanza.is("presence") && bare(from) === room) {
        const nick = from.slice(room.length + 1);
        if (stanza.attrs.type === "error") {
            const notAllowed = stanza.getChild("error")?.getChild("not-authorized");
            act(seat.event(EventKind.Failed, { text: notAllowed ? "De uitnodiging klopt niet." : "De spelkamer is er niet, of laat ons niet binnen." }));
            return;
        }
        const x = stanza.getChild("x", MucUser);
        const item = x?.getChild("item");
        const codes = (x?.getChildren("status") ?? []).map((s) => s.attrs.code);
        const real = item?.attrs.jid ? bare(item.attrs.jid) : "";
        if (codes.includes("110")) {
            if (stanza.attrs.type !== "unavailable" && !joined) {
                joined = true;
                act(seat.event(EventKind.RoomJoined));
            }
            return;
        }
        if (stanza.attrs.type === "unavailable") {
            if (codes.includes("303") && item?.attrs.nick) {
                renamed.set(item.attrs.nick, nick);
            } else {
                occupants.delete(nick);
                act(seat.event(EventKind.OccupantLeft, { from: real, nick }));
            }
            return;
        }
        const oldNick = renamed.get(nick) ?? "";
        renamed.delete(nick);
        occupants.set(nick, real);
        act(seat.event(EventKind.OccupantJoined, { from: real, nick, oldNick, owner: item?.attrs.affiliation === "owner" }));
        return;
    }
    if (stanza.is("message")) {
        const body = stanza.getChildText("body");
        if (body === null || stanza.getChild("delay", "urn:xmpp:delay")) return;
        const t0 = performance.now();
        if (stanza.attrs.type === "groupchat" && bare(from) === room) {
            const nick = from.slice(room.length + 1);
            const frame = seat.event(EventKind.Message, { from: occupants.get(nick) ?? "", nick, body });
            act(frame);
            if (frame.board && figures.firstBoard) {
                const now = performance.now();
                figures.steps.push(now - t0);
                if (figures.pressAt) figures.pressToBoard.push(now - figures.pressAt);
                figures.pressAt = 0;
            }
        } else if (stanza.attrs.type === "chat" || stanza.attrs.type === "normal" || !stanza.attrs.type) {
            act(seat.event(EventKind.Message, { from: bare(from), body, isPrivate: true }));
        }
    }
}
const renamed = new Map(); // new nick -> old nick

function connect() {
    status("Verbinden…");
    xmpp = account
        ? client({ service: invitation.ws, domain: account.domain, username: account.username, password: account.password })
        : client({ service: invitation.ws, domain: invitation.guest });
    xmpp.on("error", () => {});
    xmpp.on("stanza", onStanza);
    xmpp.on("offline", () => {});
    xmpp.on("disconnect", () => {
        if (!joined) return;
        joined = false;
        occupants.clear();
        reconnecting = true;
        act(seat.event(EventKind.Disconnected, { text: "De verbinding is weg. Opnieuw verbinden…" }));
    });
    xmpp.on("online", async () => {
        if (!figures.online) figures.online = performance.now() - started;
        reconnecting = false;
        // A new address each time: the seat's secret gets the seat back.
        act(seat.start(playerName, stored().secret ?? ""));
        await xmpp.send(xml("presence"));
        act(seat.event(EventKind.Connected));
    });
    xmpp.start().catch(() => status("De server is niet te bereiken."));
}

// --- Presses: buttons, touch, mouse and keys
const press = (button) => {
    figures.pressAt = performance.now();
    act(seat.press(button));
};
$("diceButton").addEventListener("click", () => press(0));
$("nextButton").addEventListener("click", () => press(1));
document.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey || event.target.tagName === "INPUT") return;
    const key = event.key.toLowerCase();
    if (!$("question").hidden) {
        const buttons = [...$("questionButtons").querySelectorAll("button")];
        const chosen = key === "escape" ? buttons[buttons.length - 1] : buttons.find((b) => b.dataset.key === key);
        if (chosen && !chosen.disabled) {
            event.preventDefault();
            chosen.click();
        }
        return;
    }
    const button = key === "r" ? $("diceButton") : key === "n" ? $("nextButton") : null;
    if (button && !button.disabled) {
        event.preventDefault();
        button.click();
    }
});
addEventListener("pagehide", () => xmpp?.stop().catch(() => {}));
// Another invitation pasted into the address bar: start again with it.
addEventListener("hashchange", () => location.reload());

makeBoard();
if (!invitation.ok) {
    status("Deze link is geen uitnodiging voor een spel.");
} else {
    $("join").hidden = false;
    const known = stored();
    $("name").value = known.name ?? "";
    $("address").value = known.account ?? "";
    $("accountBox").open = Boolean(known.account);
    $("join").addEventListener("submit", (event) => {
        event.preventDefault();
        // The host keeps 32 characters; cut between characters, not halves of one.
        playerName = Array.from($("name").value.trim()).slice(0, 32).join("");
        if (!playerName) return;
        const address = $("address").value.trim();
        const at = address.indexOf("@");
        if (address && (at < 1 || at === address.length - 1)) {
            status("Vul je XMPP-adres in, zoals naam@voorbeeld.nl.");
            return;
        }
        account = address ? { username: address.slice(0, at), domain: address.slice(at + 1), password: $("password").value } : null;
        $("password").value = "";
        store({ name: playerName, account: address });
        $("joinButton").disabled = true;
        connect();
    });
    // Back after a reload: straight to the seat, as a guest; with an
    // account, once the password is typed again.
    if (known.name && known.secret && !known.account) {
        playerName = known.name;
        $("join").hidden = true;
        connect();
    }
}
