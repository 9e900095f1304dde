#!/usr/bin/env python3
"""Prints every performance figure of docs/performance.md as a ratio against its floor.

Run through scripts/bench (which builds the Release programs first). Start-up figures are paired,
interleaved runs (app, floor, app, floor, ...) against the sandbox on loopback; each pair gives one
ratio and the median ratio is printed. Nothing here judges pass or fail for CI: it only reports.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_sandbox(build, work):
    port_file = os.path.join(work, "port")
    log = open(os.path.join(work, "sandbox.log"), "w")
    proc = subprocess.Popen([os.path.join(build, "sandbox", "yarrowlet-sandbox"), "--port", "0",
                             "--port-file", port_file], stdout=log, stderr=subprocess.STDOUT)
    for _ in range(100):
        if os.path.exists(port_file) and open(port_file).read().strip():
            return proc, "http://127.0.0.1:%s/" % open(port_file).read().strip()
        if proc.poll() is not None:
            break
        time.sleep(0.1)
    proc.kill()
    sys.exit("the sandbox did not start")


def base_env(work):
    env = dict(os.environ)
    env.update({
        "QT_QPA_PLATFORM": "offscreen",
        "QTWEBENGINE_DISABLE_SANDBOX": "1",
        "QTWEBENGINE_CHROMIUM_FLAGS": "--no-sandbox --disable-gpu",
        "QT_LOGGING_RULES": "qt.qpa.*=false;yarrowlet.*.info=false",
        "XDG_DATA_HOME": os.path.join(work, "xdg-data"),
        "XDG_CACHE_HOME": os.path.join(work, "xdg-cache"),
        "XDG_CONFIG_HOME": os.path.join(work, "xdg-config"),
        "XDG_RUNTIME_DIR": os.path.join(work, "xdg-runtime"),
    })
    for key in ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
        os.makedirs(env[key], mode=0o700, exist_ok=True)
    return env


def probe(command, env, mark="shell-frame", timeout=30):
    """Runs one program to its first probed frame: (seconds from start, peak RSS in KiB).

    The mark is the frame asked for: "shell-frame" (the tab shell's first frame) or
    "feed-rows" (the first frame whose home feed shows rows); the floor window reports its
    first frame whatever the mark.
    """
    env = dict(env, YARROWLET_BENCH_PROBE=mark)
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    frame = None
    deadline = time.monotonic() + timeout
    for line in proc.stdout:
        words = line.split()
        if len(words) == 2 and words[0] in (b"shell-frame", b"feed-rows"):
            frame = int(words[1])
            break
        if time.monotonic() > deadline:
            break
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    _, _, usage = os.wait4(proc.pid, 0)
    proc.stdout.close()
    if frame is None:
        raise RuntimeError("no frame from %s" % command[0])
    return (frame - start) / 1e9, usage.ru_maxrss


def prepare_home(app, url, env, home):
    """A first run caches the configuration and the channels ("config_file", "menu.txt")."""
    env = dict(env, YARROWLET_HOME=home)
    proc = subprocess.Popen([app, "--api-base", url], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    documents = os.path.join(home, "Documents")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if all(os.path.exists(os.path.join(documents, name)) for name in ("config_file", "all_menu.txt")):
            time.sleep(1.0)
            break
        time.sleep(0.1)
    os.killpg(proc.pid, signal.SIGTERM)
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
    # A guest's first run caches the channel list; the chosen channels ("menu.txt") are what a
    # member who ordered them keeps, here the whole list in the service's order.
    menu = os.path.join(documents, "menu.txt")
    if not os.path.exists(menu):
        shutil.copyfile(os.path.join(documents, "all_menu.txt"), menu)
        os.chmod(menu, 0o600)
    mark_guide_seen(home)


def mark_guide_seen(home):
    """Stores the mark the app stores when a member dismisses this version's welcome guide.

    A returning member's cached start: the guide was seen once, and the app's own condition
    (this version's mark in settings.ini) keeps it away. Without it every bench run would
    show the guide, since no run ever dismisses it. The mark's key is the version with its
    dots made "0" (ConfigManger::AKU), the version read from the first run's
    "first_start_of_version_<version>" entry; the value is AppWelcomeView::seenValue.
    """
    path = os.path.join(home, "settings.ini")
    lines = open(path, encoding="utf-8").read().splitlines()
    prefix = "first_start_of_version_"
    versions = [line[len(prefix):].split("=")[0] for line in lines if line.startswith(prefix)]
    if len(versions) != 1 or "[General]" not in lines:
        sys.exit("the first run left no version entry in %s" % path)
    mark = "%s=new_version_have_show" % versions[0].replace(".", "0")
    if mark not in lines:
        lines.insert(lines.index("[General]") + 1, mark)
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


# The home feed waits this long after its page is made before asking for its first rows
# (kPageSettleMs in content/HomeViewController.cpp).
FEED_SETTLE_S = 0.15


def start_figures(build, runs, work, with_rows):
    sandbox, url = start_sandbox(build, work)
    try:
        env = base_env(work)
        home = os.path.join(work, "home")
        # The app with the start-up probe: the same launch as the shipped program.
        app = os.path.join(build, "src", "yarrowlet-tools")
        prepare_home(app, url, env, home)
        app_env = dict(env, YARROWLET_HOME=home)
        floor = [os.path.join(build, "bench", "bench-floor-window")]
        probe([app, "--api-base", url], app_env)  # warm-up, not counted
        probe(floor, env)
        times, peaks, app_t, floor_t, app_m, floor_m = [], [], [], [], [], []
        rows_ratio, rows_t = [], []
        for _ in range(runs):
            a_t, a_m = probe([app, "--api-base", url], app_env)
            f_t, f_m = probe(floor, env)
            times.append(a_t / f_t)
            peaks.append(a_m / f_m)
            app_t.append(a_t)
            floor_t.append(f_t)
            app_m.append(a_m)
            floor_m.append(f_m)
            if with_rows:
                # Beside the same floor run: launch to the first frame that shows feed rows,
                # less the feed's own settle delay before its first page is asked for.
                r_t, _ = probe([app, "--api-base", url], app_env, mark="feed-rows")
                rows_t.append(r_t)
                rows_ratio.append((r_t - FEED_SETTLE_S) / f_t)
        figures = {
            "start": (statistics.median(times), statistics.median(app_t) * 1000,
                      statistics.median(floor_t) * 1000, "ms"),
            "rss": (statistics.median(peaks), statistics.median(app_m) / 1024,
                    statistics.median(floor_m) / 1024, "MiB"),
        }
        if with_rows:
            figures["rows"] = (statistics.median(rows_ratio), statistics.median(rows_t) * 1000,
                               statistics.median(floor_t) * 1000, "ms")
        return figures
    finally:
        sandbox.terminate()
        sandbox.wait()


def road_figures(build, repetitions, work):
    out = os.path.join(work, "road.json")
    # The road logs every request as the app ships (the "yarrowlet.*" information lines on, no
    # QT_LOGGING_RULES): its lines are written, to a file rather than the terminal.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("QT_LOGGING_RULES", None)
    # Pinned to one core: Qt's HTTP thread and the main thread then hand over on the same core
    # for both POSTs. Left to the scheduler, where that thread lands (once per process for the
    # road's shared client) moved the POST ratio by ±10 % from run to run.
    core = max(os.sched_getaffinity(0))
    with open(os.path.join(work, "road.log"), "w") as log:
        subprocess.run([os.path.join(build, "bench", "bench-road"),
                        "--benchmark_repetitions=%d" % repetitions,
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_min_time=0.2",
                        "--benchmark_out=%s" % out, "--benchmark_out_format=json"],
                       env=env, check=True, stdout=subprocess.DEVNULL, stderr=log,
                       preexec_fn=lambda: os.sched_setaffinity(0, {core}))
    runs = {}
    for entry in json.load(open(out))["benchmarks"]:
        if entry.get("run_type") == "iteration":
            runs.setdefault(entry["run_name"], []).append(entry["real_time"])
    median = {name: statistics.median(values) for name, values in runs.items()}
    return {
        "parse": (median["BM_PageToHomeList"] / median["BM_PageFromJson"],
                  median["BM_PageToHomeList"], median["BM_PageFromJson"], "ms"),
        "post": (median["BM_InterfaceRequest"] / median["BM_BarePost"],
                 median["BM_InterfaceRequest"], median["BM_BarePost"], "µs"),
    }


def flick_figure(build):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([os.path.join(build, "bench", "bench-flick")], env=env, check=True,
                         capture_output=True, text=True).stdout.split()
    values = dict(zip(out[0::2], out[1::2]))
    worst = float(values["flick-max-ms"])
    return {"flick": (worst / 16.0, worst, 16.0, "ms")}


def intake_figure(build, work):
    """The longest frame gap while a 100,000-row feed page is taken in (bench-intake).

    The worst of the two intakes the program makes (into the empty page, and a refresh that
    replaces those rows), against the 0.5 s the window may be held at the most. The app's log
    lines (its logging as shipped) go to a file.
    """
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("QT_LOGGING_RULES", None)
    with open(os.path.join(work, "intake.log"), "w") as log:
        out = subprocess.run([os.path.join(build, "bench", "bench-intake")], env=env, check=True,
                             stdout=subprocess.PIPE, stderr=log, text=True).stdout.split()
    values = dict(zip(out[0::2], out[1::2]))
    worst = max(float(values["intake-frame-gap-ms"]), float(values["refresh-frame-gap-ms"]))
    return {"intake": (worst / 500.0, worst, 500.0, "ms")}


ROWS = [
    ("start", "cold start to the tab shell's first frame ÷ floor window", 1.5),
    ("rss", "peak RSS at that frame ÷ floor window", 1.5),
    ("rows", "first frame with feed rows, less the 0.15 s settle ÷ floor window", 1.5),
    ("parse", "1,000-article page → HomeList ÷ fromJson alone", 1.5),
    ("post", "POST through Interface::request ÷ bare QNetworkAccessManager POST", 1.10),
    ("flick", "longest frame flicking 500 rows with covers ÷ 16 ms", 1.0),
    ("intake", "longest frame gap taking in a 100,000-row page ÷ 0.5 s", 1.0),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build-rel")
    parser.add_argument("--runs", type=int, default=11, help="paired start-up runs")
    parser.add_argument("--repetitions", type=int, default=10, help="Google Benchmark repetitions")
    parser.add_argument("--only", nargs="*", choices=[key for key, _, _ in ROWS])
    args = parser.parse_args()
    only = set(args.only or [key for key, _, _ in ROWS])
    work = tempfile.mkdtemp(prefix="yarrowlet-bench-")
    figures = {}
    try:
        if only & {"start", "rss", "rows"}:
            figures.update(start_figures(args.build, args.runs, work, "rows" in only))
        if only & {"parse", "post"}:
            figures.update(road_figures(args.build, args.repetitions, work))
        if "flick" in only:
            figures.update(flick_figure(args.build))
        if "intake" in only:
            figures.update(intake_figure(args.build, work))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("| figure | measured | floor | ratio | goal | |")
    print("|---|---|---|---|---|---|")
    for key, title, goal in ROWS:
        if key not in figures or key not in only:
            continue
        ratio, value, floor, unit = figures[key]
        verdict = "ok" if ratio <= goal else "over"
        print("| %s | %.2f %s | %.2f %s | %.2f × | ≤ %.2f × | %s |"
              % (title, value, unit, floor, unit, ratio, goal, verdict))


if __name__ == "__main__":
    main()
