// The memory of a browser's processes, read from /proc: which processes are a browser's, which of them hold its pages,
// and what each holds.
import { readdir, readFile } from "node:fs/promises";

/**
 * Every process of this machine: its parent and its command line, split into its words (at spaces too, as Firefox
 * writes its content processes' line again as one).
 */
export async function processes() {
  const found = new Map();
  for (const entry of await readdir("/proc")) {
    const id = Number(entry);
    if (!Number.isInteger(id)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, "utf8").catch(() => "");
    const parent = /\) \S+ (\d+)/.exec(stat);
    const command = await readFile(`/proc/${entry}/cmdline`, "utf8").catch(() => "");
    if (parent) found.set(id, { parent: Number(parent[1]), words: command.split(/[\0 ]/).filter(Boolean) });
  }
  return found;
}

/** The first process of the Chromium that was started with this profile; -1 while there is none. */
export async function chromiumRoot(profile) {
  for (const [id, { words }] of await processes()) {
    if (words.includes(`--user-data-dir=${profile}`) && !words.some((word) => word.startsWith("--type="))) return id;
  }
  return -1;
}

/** The processes that each engine starts for its pages. */
const forPages = {
  chromium: (words) => words.includes("--type=renderer"),
  // Firefox's content processes end their command line with their kind; a page's is "tab".
  firefox: (words) => words.includes("-contentproc") && words.at(-1) === "tab",
  webkit: (words) => /WebKitWebProcess$/.test(words[0] || ""),
};

/** The processes for pages that this engine's browser, whose first process is `root`, has started. */
export async function pageProcesses(engine, root) {
  const all = await processes();
  const found = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [id, { parent }] of all) {
      if (found.has(parent) && !found.has(id)) {
        found.add(id);
        grew = true;
      }
    }
  }
  return [...found].filter((id) => all.has(id) && forPages[engine](all.get(id).words));
}

/** What a process holds, in MiB: resident now, at its peak, in proportion to what it shares, and of its own. */
export async function memoryOf(id) {
  const status = await readFile(`/proc/${id}/status`, "utf8").catch(() => "");
  const rollup = await readFile(`/proc/${id}/smaps_rollup`, "utf8").catch(() => "");
  const read = (text, name) => Math.round(Number(new RegExp(`${name}:\\s+(\\d+) kB`).exec(text)?.[1] || 0) / 1024);
  return {
    resident: read(status, "VmRSS"), peak: read(status, "VmHWM"), proportional: read(rollup, "Pss"),
    own: read(rollup, "Anonymous"),
  };
}

/** The memory of the page's process that holds the most, of this engine's browser whose first process is `root`. */
export async function pageMemory(engine, root) {
  let largest = { resident: 0, peak: 0, proportional: 0, own: 0 };
  for (const id of await pageProcesses(engine, root)) {
    const now = await memoryOf(id);
    if (now.resident > largest.resident) largest = now;
  }
  return largest;
}
