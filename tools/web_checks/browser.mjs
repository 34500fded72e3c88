// Headless Chromium for the checks and the page-weight bench: one browser on
// 127.0.0.1, on a debugging port it picks itself, with a profile of its own.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Chromium on a port it picks itself; resolves with the port once it listens.
export function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "vlm-web-checks-"));
  const browser = spawn("chromium", ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
    "--disable-extensions", "--disable-background-networking", "--disable-component-update",
    "--hide-scrollbars", `--user-data-dir=${profile}`, "--remote-debugging-address=127.0.0.1",
    "--remote-debugging-port=0", "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
  return new Promise((resolve, reject) => {
    let said = "";
    const timer = setTimeout(() => reject(new Error("chromium did not start: " + said)), 60000);
    browser.stderr.on("data", (chunk) => {
      said += chunk;
      const found = /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//.exec(said);
      if (found) { clearTimeout(timer); resolve({ browser, port: Number(found[1]), profile }); }
    });
    browser.on("exit", () => reject(new Error("chromium ended: " + said)));
  });
}

export async function stopBrowser(browser, profile) {
  browser.kill();
  await new Promise((resolve) => browser.once("exit", resolve));
  try {
    rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  } catch {
    // the browser's last helpers may still write there
  }
}
