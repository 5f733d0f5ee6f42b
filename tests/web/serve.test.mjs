// The site's own server, which the tests and `./play --web` serve through: a request it cannot read gets an answer
// saying so, and the server goes on serving.
import assert from "node:assert/strict";
import { mkdir, mkdtemp, rm, symlink, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { serve } from "../../tools/serve-site.mjs";

// The site folder beside a folder of this machine's own, which links in the site may point into.
let folder;
let server;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), "pemma-serve-"));
  const site = join(folder, "site");
  const elsewhere = join(folder, "elsewhere");
  await mkdir(join(site, "data"), { recursive: true });
  await mkdir(elsewhere);
  await writeFile(join(site, "index.html"), "<p>home</p>");
  await writeFile(join(site, "data", "page.txt"), "a page");
  await writeFile(join(elsewhere, "secret.txt"), "not the site's");
  await symlink(join(elsewhere, "secret.txt"), join(site, "secret.txt"));
  await symlink(elsewhere, join(site, "elsewhere"));
  await symlink("../../elsewhere/secret.txt", join(site, "data", "up.txt"));
  await symlink(join(site, "data", "page.txt"), join(site, "page.txt"));
  await symlink("data", join(site, "pages"));
  server = await serve(site, 0);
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

test("a symbolic link is served only where it leads to a file inside the site", { timeout: 30_000 }, async () => {
  const cases = [
    ["/secret.txt", 404], ["/elsewhere/secret.txt", 404], ["/data/up.txt", 404], ["/page.txt", 200],
    ["/pages/page.txt", 200], ["/data/page.txt", 200],
  ];
  for (const [target, expected] of cases) assert.equal(await status(target), expected, target);
});
