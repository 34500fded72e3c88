// What a visitor's browser loads for each page of a served site: the bytes
// that came over the wire and the number of requests, with an empty cache,
// at 1366 px, in one headless Chromium (tools/web_checks/browser.mjs).
//
// node page_weight.mjs BASE PAGE…  (BASE: "http://127.0.0.1:PORT")
// Prints PAGE <tab> BYTES <tab> REQUESTS a line.
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const checks = join(dirname(fileURLToPath(import.meta.url)), "../../tools/web_checks/");
const CDP = createRequire(join(checks, "package.json"))("chrome-remote-interface");
const { startBrowser, stopBrowser } = await import(join(checks, "browser.mjs"));

const [base, ...pages] = process.argv.slice(2);
const { browser, port, profile } = await startBrowser();
try {
  const client = await CDP({ host: "127.0.0.1", port });
  const { Network, Page, Emulation } = client;
  let bytes = 0, requests = 0, open = new Set(), last = Date.now();
  Network.requestWillBeSent(({ requestId, request }) => {
    // The favicon is the browser's own asking, not the page's.
    if (!request.url.startsWith("http") || request.url.endsWith("/favicon.ico")) return;
    if (!open.has(requestId)) requests++;
    open.add(requestId);
    last = Date.now();
  });
  Network.loadingFinished(({ requestId, encodedDataLength }) => {
    if (open.delete(requestId)) bytes += encodedDataLength;
    last = Date.now();
  });
  Network.loadingFailed(({ requestId }) => { open.delete(requestId); last = Date.now(); });
  await Network.enable();
  await Network.setCacheDisabled({ cacheDisabled: true });
  await Page.enable();
  await Emulation.setDeviceMetricsOverride({ width: 1366, height: 800, deviceScaleFactor: 1, mobile: false });
  for (const page of pages) {
    bytes = 0;
    requests = 0;
    const loaded = Page.loadEventFired();
    await Page.navigate({ url: `${base}/${page}` });
    await loaded;
    const started = Date.now();
    while (!(open.size === 0 && Date.now() - last > 300) && Date.now() - started < 8000)
      await new Promise((resolve) => setTimeout(resolve, 100));
    process.stdout.write(`${page}\t${bytes}\t${requests}\n`);
  }
  await client.close();
} finally {
  await stopBrowser(browser, profile);
}
