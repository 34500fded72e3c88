/*
 * Runs a test script inside a page in headless Chromium by way of a Node driver held here as text.
 * RunPageScript writes the driver and the script to a temporary folder, starts Node and splits
 * what it prints into a result. The driver opens a tab, loads the page, evaluates the script with
 * the helpers press and waitFor in front of it, and prints the returned value followed by the
 * page's errors. Commands to Chromium carry an id, by which the driver matches each reply to its
 * waiting promise.
 */
#include "platform/testing/chromium_page_script.h"

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {
namespace {

// Node speaks to Chromium over its debugging pipe (file descriptors 3 and 4,
// messages ending in a NUL byte), so no port is opened. The page calls the
// binding vlmPress to have a key pressed; the driver answers by calling
// vlmPressed once Chromium has handled the key.
constexpr const char* kDriver = R"js("use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const [url, scriptFile, profile, width, height] = process.argv.slice(2);
const keys = {Tab: [9, "Tab", ""], Enter: [13, "Enter", "\r"], " ": [32, "Space", " "], Escape: [27, "Escape", ""],
              ArrowLeft: [37, "ArrowLeft", ""], ArrowUp: [38, "ArrowUp", ""], ArrowRight: [39, "ArrowRight", ""],
              ArrowDown: [40, "ArrowDown", ""], Home: [36, "Home", ""], End: [35, "End", ""]};
const browser = spawn("chromium", ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                   "--disable-extensions", "--remote-debugging-pipe", "--user-data-dir=" + profile,
                                   "about:blank"], {stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"]});
const errors = [];
const answers = new Map();
const events = {};
let sent = 0, session, input = "";

function send(method, params = {}) {
  return new Promise((resolve, reject) => {
    const id = ++sent;
    answers.set(id, (m) => (m.error ? reject(new Error(method + ": " + m.error.message)) : resolve(m.result)));
    const to = method.startsWith("Target.") ? undefined : session;
    browser.stdio[3].write(JSON.stringify({id, method, params, sessionId: to}) + "\0");
  });
}
browser.stdio[4].on("data", (chunk) => {
  input += chunk;
  for (let end; (end = input.indexOf("\0")) >= 0;) {
    const message = JSON.parse(input.slice(0, end));
    input = input.slice(end + 1);
    if (message.id && answers.has(message.id)) {
      answers.get(message.id)(message);
      answers.delete(message.id);
    } else if (events[message.method]) {
      events[message.method](message.params);
    }
  }
});

function described(details) {
  return (details.exception && details.exception.description) || details.text;
}
events["Runtime.exceptionThrown"] = (p) => errors.push(described(p.exceptionDetails));
events["Runtime.consoleAPICalled"] = (p) => {
  if (p.type === "error") errors.push(p.args.map((a) => a.value || a.description).join(" "));
};
// The browser asks for /favicon.ico by itself; a site without one has no fault.
events["Log.entryAdded"] = (p) => {
  if (p.entry.level === "error" && !/\/favicon\.ico$/.test(p.entry.url || ""))
    errors.push(p.entry.text + (p.entry.url ? " " + p.entry.url : ""));
};
events["Runtime.bindingCalled"] = async (p) => {
  const [code, name, text] = keys[p.payload];
  const key = {key: p.payload, code: name, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code};
  await send("Input.dispatchKeyEvent", Object.assign({type: text ? "keyDown" : "rawKeyDown", text}, key));
  await send("Input.dispatchKeyEvent", Object.assign({type: "keyUp"}, key));
  await send("Runtime.evaluate", {expression: "window.vlmPressed()"});
};

const helpers = `window.press = (key) => new Promise((done) => { window.vlmPressed = done; vlmPress(key); });
window.waitFor = async (test, what) => {
  for (const end = Date.now() + 10000; !test();) {
    if (Date.now() > end) throw new Error("waited in vain for " + what);
    await new Promise((tick) => setTimeout(tick, 50));
  }
};`;

(async () => {
  const {targetId} = await send("Target.createTarget", {url: "about:blank"});
  ({sessionId: session} = await send("Target.attachToTarget", {targetId, flatten: true}));
  await send("Emulation.setDeviceMetricsOverride", {width: +width, height: +height, deviceScaleFactor: 1, mobile: false});
  await Promise.all([send("Page.enable"), send("Runtime.enable"), send("Log.enable")]);
  await send("Runtime.addBinding", {name: "vlmPress"});
  const loaded = new Promise((done) => (events["Page.loadEventFired"] = done));
  await send("Page.navigate", {url});
  await loaded;
  const body = fs.readFileSync(scriptFile, "utf8");
  const answer = await send("Runtime.evaluate", {expression: helpers + "\n(async () => {\n" + body + "\n})()",
                                                 awaitPromise: true, returnByValue: true});
  if (answer.exceptionDetails) throw new Error("the script failed: " + described(answer.exceptionDetails));
  process.stdout.write(JSON.stringify(answer.result.value === undefined ? null : answer.result.value) + "\n");
  for (const error of errors) process.stdout.write("page error: " + error.replace(/\n/g, " ") + "\n");
})().catch((error) => {
  process.stdout.write("driver failed: " + error.message + "\n" + errors.join("\n") + "\n");
  process.exitCode = 1;
}).finally(() => browser.kill());
)js";

}  // namespace

// The script starts only after the page's load event, and the driver listens for that event before
// it navigates so as not to miss it. A press stores its resolver in window.vlmPressed, and the
// driver calls it after sending key down and key up. There is one such slot, so a script must
// await each press before the next.
PageScriptRun RunPageScript(const std::string& url, const std::string& script, const PageScriptOptions& options) {
  // Holds the driver, the script and Chromium's profile, so it must outlive the command below.
  const TempFolder work;
  const std::string driver = work.Write("driver.js", kDriver);
  // Passing the script as a file keeps its quotes and line breaks away from the shell.
  const std::string scriptFile = work.Write("script.js", script);
  // The order of the arguments must match the driver's process.argv: url, script file, profile,
  // width, height. After 180 seconds timeout ends Node and exits with 124, so a page that never
  // finishes loading counts as a failed run instead of hanging the test.
  const CommandResult run =
      RunCommand("timeout 180 node '" + driver + "' '" + url + "' '" + scriptFile + "' '" + work.path() + "profile' " +
                 std::to_string(options.width) + " " + std::to_string(options.height));
  PageScriptRun result;
  // The driver exits with 1 when a command to Chromium is refused or the script throws, and prints
  // the reason and the page errors gathered so far. Then ran stays false and the whole text goes
  // to output.
  if (run.exitCode != 0) {
    result.output = run.output;
    return result;
  }
  // The first line is the script's value. JSON.stringify escapes line breaks inside strings, so
  // the first '\n' is the end of the value even when the script returns text of several lines.
  const size_t end = run.output.find('\n');
  // Errors in the page do not clear this flag: a test that wants a page without errors must check
  // pageErrors too.
  result.ran = true;
  // A script that returns nothing gives "null". For the output "3\npage error: x\n" the value is
  // "3" and pageErrors is "page error: x\n".
  result.value = run.output.substr(0, end);
  // Without a line break, end + 1 would wrap to 0 and repeat the whole output as page errors,
  // hence the test for npos.
  result.pageErrors = end == std::string::npos ? std::string() : run.output.substr(end + 1);
  return result;
}

}  // namespace vlm::testing
