// The site's own server, which the tests and `./play --web` serve through: a request it cannot read gets an answer
// saying so, and the server goes on serving.
import assert from "node:assert/strict";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { serve } from "../../tools/serve-site.mjs";

let folder;
let server;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), "pemma-serve-"));
  await writeFile(join(folder, "index.html"), "<p>home</p>");
  server = await serve(folder, 0);
});
after(async () => {
  server.close();
  server.closeAllConnections();
  await rm(folder, { recursive: true, force: true });
});

/** The status of a request for this target, sent as it stands: fetch would tidy it first. */
const status = (target) => new Promise((done, failed) => {
  const asking = request({ host: "127.0.0.1", port: server.address().port, path: target }, (response) => {
    response.resume();
    done(response.statusCode);
  });
  asking.on("error", failed);
  asking.end();
});

// A server that dies on a request leaves it unanswered: the test fails in time rather than waits for ever.
test("a request the server cannot read gets 400, and the next one is served", { timeout: 30_000 }, async () => {
  const cases = [
    ["//", 400], ["//index.html", 400], ["//127.0.0.1/index.html", 400], ["/%E0%A4%A", 400], ["/", 200],
    ["/index.html", 200], ["/missing.html", 404], ["/../index.html", 200], ["/%2e%2e/%2e%2e/etc/passwd", 404],
  ];
  for (const [target, expected] of cases) {
    assert.equal(await status(target), expected, target);
    assert.equal(await status("/index.html"), 200, `after ${target}`);
  }
});
