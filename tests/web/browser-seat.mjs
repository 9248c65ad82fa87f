// The browser seat against a headless host, through the page's own buttons
// and keys in headless Chromium:
//   node browser-seat.mjs CASE PROGRAM PROSODY-FOLDER NODE-MODULES
// CASE: winner, simulated, reload, drop, second-tab, account, wrong-code, no-guests, figures. Exits 77 (skipped)
// when Chromium, playwright-core or the built page is missing.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { createServer, connect } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const [testCase, program, prosodyDir, nodeModules] = process.argv.slice(2);
const Skip = 77;
const chromium = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => existsSync(p));
const skip = (why) => {
    console.log(`skipped: ${why}`);
    process.exit(Skip);
};
if (!chromium) skip("no chromium (sh scripts/install-web-deps.sh)");
if (!existsSync(join(nodeModules, "playwright-core"))) skip("no playwright-core (sh scripts/install-web-deps.sh)");
if (!existsSync(join(prosodyDir, "www", "webseat.wasm"))) skip("the page is not built (make web)");
const { chromium: browserType } = createRequire(join(resolve(nodeModules), "noop.js"))("playwright-core");

const port = readFileSync(join(prosodyDir, "port"), "utf8").trim();
const http = readFileSync(join(prosodyDir, "http"), "utf8").trim();
const page = `http://localhost:${http}/files/index.html`;
const webSocket = `ws://127.0.0.1:${http}/xmpp-websocket`;
const home = mkdtempSync(join(tmpdir(), "vakora-web-test-"));
const passwordFile = join(home, "host.pw");
writeFileSync(passwordFile, "hostpw\n");

function fail(text) {
    console.error(`FAIL: ${text}`);
    process.exitCode = 1;
}

// The headless host: its first lines are the invitations, its last the report.
function host(extra = [], web = true, socket = webSocket) {
    const args = ["--host", "host@localhost", "--password-file", passwordFile, "--server", `127.0.0.1:${port}`,
        "--policies", "computer,remote", "--seed", "7", "--format", "json", "--lobby-deadline", "30",
        "--turn-deadline", "30", "--answer-deadline", "30", ...extra];
    if (web) args.push("--web-page", page, "--websocket", socket, "--guest-domain", "guest.localhost");
    const child = spawn(program, args, {
        env: { ...process.env, XDG_CONFIG_HOME: join(home, "config"), XDG_DATA_HOME: join(home, "data"), QT_QPA_PLATFORM: "offscreen" },
        stdio: ["ignore", "pipe", "pipe"],
    });
    let out = "";
    let err = "";
    child.stdout.on("data", (d) => { out += d; });
    child.stderr.on("data", (d) => { err += d; });
    const lines = () => out.split("\n");
    const ended = new Promise((resolve) => child.on("exit", (code) => resolve(code)));
    return {
        child, ended, stderr: () => err,
        async link() {
            for (let i = 0; i < 200 && !lines().find((l) => l.startsWith("http")); ++i)
                await new Promise((r) => setTimeout(r, 50));
            return lines().find((l) => l.startsWith("http"));
        },
        invitation: () => lines()[0],
        report: () => JSON.parse(out.slice(out.indexOf("{"))),
        // The one game's winner, from the report's wins by seat.
        winner() {
            const wins = this.report().wins_by_seat ?? [];
            return wins.indexOf(1) + 1;
        },
    };
}

const browser = await browserType.launch({ executablePath: chromium, args: ["--no-sandbox"] });
const context = await browser.newContext();

// Presses what the page offers until the game is over: the dice with R, Next
// with a click, each question's first enabled answer by its letter.
// answer: picks the key of a question's button from the buttons' results
// and the question's lines; by default the first enabled one.
async function playToTheEnd(tab, stopAfter = Infinity, answer = null) {
    let presses = 0;
    while (presses < stopAfter) {
        await tab.waitForSelector("#diceButton:enabled, #nextButton:enabled, #question:not([hidden]), #over:not(:empty)",
            { timeout: 60000 });
        if (await tab.$eval("#over", (e) => e.textContent !== "")) return presses;
        if (await tab.$eval("#question", (e) => !e.hidden)) {
            const key = answer
                ? answer(await tab.$eval("#questionButtons", (e) => [...e.querySelectorAll("button")].map((b) =>
                    ({ key: b.dataset.key, result: Number(b.dataset.result), enabled: !b.disabled }))),
                    await tab.$eval("#questionLines", (e) => e.textContent))
                : await tab.$eval("#questionButtons", (e) => e.querySelector("button:not(:disabled)").dataset.key);
            await tab.keyboard.press(key);
        } else if (await tab.$eval("#diceButton", (e) => !e.disabled)) {
            await tab.keyboard.press("r");
        } else {
            await tab.click("#nextButton");
        }
        ++presses;
    }
    return presses;
}

async function openAndJoin(tab, link, name) {
    await tab.goto(link);
    await tab.fill("#name", name);
    await tab.press("#name", "Enter");
}

// As the basis computer player answers: buys and builds whenever it may,
// never takes a mortgage, never repays one, never pays to leave jail.
const Yes = 6;
const Retry = 4;
function basisAnswer(buttons, lines) {
    const yes = buttons.find((b) => b.result === Yes && b.enabled);
    const streetQuestion = /Wil je deze straat kopen\?|Deze straat is al van jou!/.test(lines);
    if (streetQuestion && yes) return yes.key;
    // Nothing, or No: the last button that is neither yes nor a mortgage.
    return buttons.filter((b) => b.enabled && b.result !== Yes && b.result !== Retry).at(-1).key;
}

// The report's figures of the game itself, as --simulate gives them.
function gameFigures(report) {
    const { wins_by_seat, no_winner, median_turns, players, seed, games } = report;
    return JSON.stringify({ wins_by_seat, no_winner, median_turns, players, seed, games });
}

const checks = {
    // The page answering as the basis player plays the game the simulator
    // plays with the same seed, move for move to the same end.
    async simulated() {
        const game = host();
        const tab = await context.newPage();
        await openAndJoin(tab, await game.link(), "Frits");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        await playToTheEnd(tab, Infinity, basisAnswer);
        const code = await game.ended;
        if (code !== 0) return fail(`host exited ${code}: ${game.stderr().slice(-2000)}`);
        const report = game.report();
        if (report.taken_over?.length) fail(`the computer took over seat ${report.taken_over}`);
        const simulator = spawn(program, ["--simulate", "1", "--seed", "7", "--policies", "computer,basis", "--format", "json"],
            { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "inherit"] });
        let out = "";
        simulator.stdout.on("data", (d) => { out += d; });
        const simulated = await new Promise((resolve) => simulator.on("exit", (c) => resolve(c)));
        if (simulated !== 0) return fail(`--simulate exited ${simulated}`);
        const expected = gameFigures(JSON.parse(out));
        const played = gameFigures(report);
        if (played !== expected) fail(`the browser seat's game ${played}, the simulator's ${expected}`);
    },
    async winner() {
        const game = host();
        const link = await game.link();
        if (!link) return fail(`the host printed no web link: ${game.stderr()}`);
        const tab = await context.newPage();
        await openAndJoin(tab, link, "<b>Anna</b> & co");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        const presses = await playToTheEnd(tab);
        const code = await game.ended;
        const report = game.report();
        const winner = Number(await tab.$eval("#over", (e) => e.dataset.winner));
        console.log(`${presses} presses; host exit ${code}; winner ${game.winner()}`);
        if (code !== 0) fail(`host exited ${code}: ${game.stderr().slice(-2000)}`);
        const reported = game.winner();
        if (winner !== reported) fail(`the page shows winner ${winner}, the host reports ${reported}`);
        if (report.taken_over?.length) fail(`the computer took over seat ${report.taken_over}`);
        // The name is text on the board, never markup.
        const shown = await tab.$eval("#players li.you", (e) => ({ text: e.textContent, bold: e.querySelector("b") !== null }));
        if (!shown.text.includes("<b>Anna</b> & co") || shown.bold) fail(`the name is shown as ${JSON.stringify(shown)}`);
        if (await tab.$eval("#history", (e) => e.childElementCount) < 10) fail("the history has hardly any lines");
    },
    async reload() {
        const game = host();
        const tab = await context.newPage();
        await openAndJoin(tab, await game.link(), "Bram");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        await playToTheEnd(tab, 12);
        const before = await tab.$eval("#players li.you", (e) => e.dataset.seat);
        if (process.env.VAKORA_TRACE) {
            tab.on("console", (m) => console.log("page:", m.text()));
            await tab.addInitScript(() => { globalThis.vakoraTrace = true; });
        }
        await tab.reload();
        // No name asked again: the tab's own storage brings it back to its seat.
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 }).catch(async (e) => {
            console.error(`status: ${await tab.$eval("#status", (s) => s.textContent)}\nhost: ${game.stderr().slice(-1500)}`);
            throw e;
        });
        const after = await tab.$eval("#players li.you", (e) => e.dataset.seat);
        if (before !== after) fail(`seat ${before} before the reload, ${after} after`);
        await playToTheEnd(tab);
        const code = await game.ended;
        const report = game.report();
        if (code !== 0) fail(`host exited ${code}`);
        const winner = Number(await tab.$eval("#over", (e) => e.dataset.winner));
        if (winner !== game.winner()) fail("the page and the host disagree on the winner");
        if (!/came back|takes over/.test(game.stderr())) fail(`the host never saw the seat come back: ${game.stderr().slice(-1500)}`);
    },
    async "second-tab"() {
        const game = host();
        const tab = await context.newPage();
        await openAndJoin(tab, await game.link(), "Fien");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        await playToTheEnd(tab, 8);
        // A tab opened from this one has a copy of its storage, and with it the seat's secret.
        const [second] = await Promise.all([context.waitForEvent("page"), tab.evaluate(() => { window.open(location.href); })]);
        await second.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        await tab.waitForFunction(() => /in een ander venster/.test(document.getElementById("status").textContent), null, { timeout: 20000 });
        if (await tab.$eval("#diceButton", (e) => !e.disabled) || await tab.$eval("#nextButton", (e) => !e.disabled))
            fail("the first tab still offers a press");
        await playToTheEnd(second);
        const code = await game.ended;
        if (code !== 0) fail(`host exited ${code}`);
        const winner = Number(await second.$eval("#over", (e) => e.dataset.winner));
        if (winner !== game.winner()) fail("the second tab and the host disagree on the winner");
        if (game.report().taken_over?.length) fail("the computer took the seat");
    },
    async drop() {
        // The page's connection goes through a relay here, which cuts it mid-game; the page comes back by itself.
        const cut = new Set();
        const relay = createServer((down) => {
            const up = connect(Number(http), "127.0.0.1");
            down.pipe(up).on("error", () => {});
            up.pipe(down).on("error", () => {});
            cut.add(down).add(up);
        });
        await new Promise((r) => relay.listen(0, "127.0.0.1", r));
        const game = host([], true, `ws://127.0.0.1:${relay.address().port}/xmpp-websocket`);
        const tab = await context.newPage();
        await openAndJoin(tab, await game.link(), "Hans");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        await playToTheEnd(tab, 10);
        for (const socket of cut) socket.destroy();
        cut.clear();
        await playToTheEnd(tab);
        const code = await game.ended;
        relay.close();
        if (code !== 0) fail(`host exited ${code}`);
        const winner = Number(await tab.$eval("#over", (e) => e.dataset.winner));
        if (winner !== game.winner()) fail("the page and the host disagree on the winner");
        if (!/left[\s\S]*came back/.test(game.stderr())) fail(`the host never saw the seat go and come back: ${game.stderr()}`);
        if (game.report().taken_over?.length) fail("the computer kept the seat");
    },
    async account() {
        // Where the server has no guests: an account of one's own, on a host that lets no guests in.
        const game = host([], false);
        for (let i = 0; i < 200 && !game.invitation(); ++i) await new Promise((r) => setTimeout(r, 50));
        const m = /^vakora-straatrijk:([^@]+)@([^?]+)\?code=([^&]+)&host=(.+)$/.exec(game.invitation().trim());
        const tab = await context.newPage();
        await tab.goto(`${page}#room=${m[1]}&service=${m[2]}&code=${m[3]}&host=${m[4]}&ws=${webSocket}&guest=guest.localhost`);
        await tab.fill("#name", "Gijs");
        await tab.click("#accountBox summary");
        await tab.fill("#address", "seat2@localhost");
        await tab.fill("#password", "seat2pw");
        await tab.click("#joinButton");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        if (await tab.$eval("#password", (e) => e.value) !== "") fail("the password stays in the form");
        if (JSON.stringify(await tab.evaluate(() => ({ ...sessionStorage }))).includes("seat2pw")) fail("the password is stored");
        await playToTheEnd(tab, 6);
        if (!game.stderr().includes("seat2@localhost joined")) fail(`the host did not seat the account: ${game.stderr()}`);
        game.child.kill("SIGTERM");
        await game.ended;
    },
    async "wrong-code"() {
        const game = host();
        const link = await game.link();
        const tab = await context.newPage();
        await openAndJoin(tab, link.replace(/code=[A-Za-z0-9]+/, "code=Xx0Xx0Xx0Xx0Xx0Xx0Xx0"), "Cor");
        await tab.waitForFunction(() => /uitnodiging klopt niet/.test(document.getElementById("status").textContent), null, { timeout: 20000 });
        if (await tab.$eval("#table", (e) => !e.hidden)) fail("a guest without the code sees the board");
        game.child.kill("SIGTERM");
        await game.ended;
    },
    async "no-guests"() {
        // A host that lets no guests in refuses one who has the code.
        const game = host([], false);
        for (let i = 0; i < 200 && !game.invitation(); ++i) await new Promise((r) => setTimeout(r, 50));
        const tab = await context.newPage();
        const web = await (async () => {
            // The host prints no web link; the page is pointed at the room by hand.
            const m = /^vakora-straatrijk:([^@]+)@([^?]+)\?code=([^&]+)&host=(.+)$/.exec(game.invitation().trim());
            return `${page}#room=${m[1]}&service=${m[2]}&code=${m[3]}&host=${m[4]}&ws=${webSocket}&guest=guest.localhost`;
        })();
        await openAndJoin(tab, web, "Dirk");
        await tab.waitForFunction(() => /geen gasten via de browser/.test(document.getElementById("status").textContent), null, { timeout: 20000 });
        game.child.kill("SIGTERM");
        await game.ended;
    },
    async figures() {
        const game = host();
        const link = await game.link();
        const tab = await context.newPage();
        const opened = Date.now();
        await openAndJoin(tab, link, "Eva");
        await tab.waitForSelector("#table:not([hidden])", { timeout: 20000 });
        const shown = Date.now() - opened;
        await playToTheEnd(tab);
        await game.ended;
        const f = await tab.evaluate(() => globalThis.vakoraFigures);
        const spread = (values) => {
            const sorted = values.slice().sort((a, b) => a - b);
            const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
            return { n: sorted.length, median: +at(0.5).toFixed(2), p95: +at(0.95).toFixed(2), max: +sorted.at(-1).toFixed(2) };
        };
        console.log(JSON.stringify({ openToBoardMs: shown, moduleReadyMs: Math.round(f.moduleReady), onlineMs: Math.round(f.online),
            firstBoardMs: Math.round(f.firstBoard), stepToBoardMs: spread(f.steps), pressToBoardMs: spread(f.pressToBoard) }));
    },
};

try {
    if (!checks[testCase]) throw new Error(`no case ${testCase}`);
    await checks[testCase]();
} catch (e) {
    fail(e.stack ?? String(e));
} finally {
    await browser.close();
}
process.exit(process.exitCode ?? 0);
