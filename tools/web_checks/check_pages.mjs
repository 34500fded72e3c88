// Checks the pages of a served site as the web's own tools do, in one
// headless Chromium: html-validate on each page as served, and at each width
// axe-core's critical and serious violations, uncaught page errors, sideways
// scrolling, requests that fail and requests to hosts other than the site's.
//
// node check_pages.mjs JOB.json  (JOB: {"base": "http://127.0.0.1:PORT",
// "pages": ["en/home.html", …], "widths": [1366, 375], "hosts": [chosen hosts]})
// Prints one finding a line: PAGE <tab> CHECK <tab> DETAIL; exit 0 when the
// checks ran (whatever they found), 2 when they could not run.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import CDP from "chrome-remote-interface";
import { startBrowser, stopBrowser } from "./browser.mjs";
import { HtmlValidate, StaticConfigLoader } from "html-validate";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const job = JSON.parse(readFileSync(process.argv[2], "utf8"));
const validator = new HtmlValidate(new StaticConfigLoader((await import("./htmlvalidate.config.mjs")).default));

function report(page, check, detail) {
  process.stdout.write(`${page}\t${check}\t${String(detail).replace(/\s+/g, " ").slice(0, 300)}\n`);
}

async function validate(page) {
  const answer = await fetch(`${job.base}/${page}`);
  if (!answer.ok) { report(page, "status", answer.status); return; }
  const result = await validator.validateString(await answer.text(), page);
  const counts = new Map();
  for (const result1 of result.results)
    for (const message of result1.messages) {
      if (message.severity !== 2) continue;
      const seen = counts.get(message.ruleId) || { count: 0, first: `${message.line}:${message.column} ${message.message}` };
      seen.count++;
      counts.set(message.ruleId, seen);
    }
  for (const [rule, seen] of counts) report(page, `html-validate:${rule}`, `${seen.count}x, first ${seen.first}`);
}

// Resolves when no request has been open for a quiet spell after the load,
// or after a ceiling, whichever comes first.
function settled(state) {
  return new Promise((resolve) => {
    const started = Date.now();
    const look = () => {
      if ((state.open.size === 0 && Date.now() - state.last > 300) || Date.now() - started > 8000) resolve();
      else setTimeout(look, 100);
    };
    look();
  });
}

async function visit(client, state, page, width) {
  const { Page, Runtime, Emulation } = client;
  await Emulation.setDeviceMetricsOverride({ width, height: 800, deviceScaleFactor: 1, mobile: width < 600 });
  state.page = page;
  state.width = width;
  const loaded = Page.loadEventFired();
  await Page.navigate({ url: `${job.base}/${page}` });
  await Promise.race([loaded, new Promise((r) => setTimeout(r, 30000))]);
  await settled(state);
  const scroll = await Runtime.evaluate({
    expression: "document.documentElement.scrollWidth - document.documentElement.clientWidth", returnByValue: true });
  if (scroll.result.value > 0) report(page, `sideways-scroll@${width}`, `${scroll.result.value}px`);
  await Runtime.evaluate({ expression: axeSource });
  const axe = await Runtime.evaluate({
    expression: "axe.run(document, {resultTypes: ['violations']}).then(r => JSON.stringify(r.violations" +
      ".filter(v => v.impact === 'critical' || v.impact === 'serious')" +
      ".map(v => ({id: v.id, count: v.nodes.length, target: String(v.nodes[0].target)}))))",
    awaitPromise: true, returnByValue: true });
  if (axe.exceptionDetails) { report(page, "axe-failed", axe.exceptionDetails.text); return; }
  for (const v of JSON.parse(axe.result.value)) report(page, `axe:${v.id}@${width}`, `${v.count}x, first ${v.target}`);
}

async function main() {
  const { browser, port, profile } = await startBrowser();
  try {
    const client = await CDP({ host: "127.0.0.1", port });
    const { Network, Page, Runtime } = client;
    const own = new URL(job.base).host;
    const state = { open: new Set(), last: Date.now(), page: "", width: 0 };
    const ownRequests = new Map();  // request id to file name, for the site's own requests
    Network.requestWillBeSent(({ requestId, request }) => {
      state.open.add(requestId);
      state.last = Date.now();
      const url = new URL(request.url);
      if (url.host === own) ownRequests.set(requestId, url.pathname.split("/").pop());
      if (!url.protocol.startsWith("http") || url.host === own) return;
      if (!job.hosts.includes(url.hostname)) report(state.page, `request:${url.hostname}`, request.url);
    });
    const done = ({ requestId }) => { state.open.delete(requestId); state.last = Date.now(); };
    Network.loadingFinished(done);
    Network.loadingFailed((event) => {
      done(event);
      if (!event.canceled && ownRequests.has(event.requestId))
        report(state.page, `request-failed:${ownRequests.get(event.requestId)}`, `${event.errorText} (${event.type})`);
    });
    Network.responseReceived(({ response, type }) => {
      // The browser asks for a favicon of its own accord; a page that names one is checked by html-validate.
      if (response.status >= 400 && new URL(response.url).host === own && !response.url.endsWith("/favicon.ico"))
        report(state.page, `missing:${new URL(response.url).pathname.split("/").pop()}`, `${response.status} ${type}`);
    });
    Runtime.exceptionThrown(({ exceptionDetails }) => {
      const detail = exceptionDetails.exception?.description || exceptionDetails.text;
      report(state.page, `page-error@${state.width}`, detail.split("\n")[0]);
    });
    // No request leaves this machine: anything not on 127.0.0.1 fails at once.
    await Network.enable();
    await client.Fetch.enable({ patterns: [{ urlPattern: "*" }] });
    client.Fetch.requestPaused(({ requestId, request }) => {
      const url = new URL(request.url);
      if (url.hostname === "127.0.0.1" || !url.protocol.startsWith("http"))
        client.Fetch.continueRequest({ requestId }).catch(() => {});
      else client.Fetch.failRequest({ requestId, errorReason: "BlockedByClient" }).catch(() => {});
    });
    await Page.enable();
    await Runtime.enable();
    for (const page of job.pages) {
      await validate(page);
      for (const width of job.widths) await visit(client, state, page, width);
    }
    await client.close();
  } finally {
    await stopBrowser(browser, profile);
  }
}

main().catch((error) => {
  process.stderr.write(`check_pages: ${error.stack || error}\n`);
  process.exit(2);
});
