#!/usr/bin/env python3
"""Plays a route on the headless game against a local server, as the play-through test does, to
write and mend routes: optionally from a checkpoint, on a copy of a storage folder, killed at
named checkpoints and started again from them, keeping a copy of the storage at each.

    tools/play_route.py ROUTE [--from CHECKPOINT] [--storage DIR] [--kill-at A,B,...]
                        [--keep DIR] [--seed N] [--build build]

The storage given is copied first and never changed. With --keep, the storage after each kill is
copied to DIR/<checkpoint>/, and at the end to DIR/last/. A step that gives up leaves the screen
of that frame as failed-runN.png in the run's folder, whose path is printed with the route's
last words."""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("route")
    ap.add_argument("--from", dest="start", default="")
    ap.add_argument("--storage")
    ap.add_argument("--kill-at", default="")
    ap.add_argument("--keep")
    ap.add_argument("--seed", default="2", help="the game's random seed (the test's is 2)")
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    a = ap.parse_args()

    bin_dir = os.path.join(a.build, "bin")
    base = tempfile.mkdtemp(prefix="route.")
    store = os.path.join(base, "storage")
    if a.storage:
        shutil.copytree(a.storage, store)
    else:
        os.makedirs(store)
    server_dir = os.path.join(base, "server")
    os.makedirs(server_dir)
    server_log = os.path.join(base, "server.log")
    server = subprocess.Popen([os.path.join(bin_dir, "velmora-server"), "--port", "0", "--data", server_dir],
                              stdout=open(server_log, "w"), stderr=subprocess.STDOUT)
    host = ca = None
    for _ in range(400):
        m = re.search(r"listening https://(127\.0\.0\.1:[0-9]+) ca=(\S+)", open(server_log).read())
        if m:
            host, ca = m.group(1), m.group(2)
            break
        time.sleep(0.05)
    if not host:
        server.kill()
        sys.exit("the local server did not start: " + server_log)

    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    progress = os.path.join(base, "progress.txt")

    def launch(start, n):
        args = [os.path.join(bin_dir, "velmora"), "--headless", "--seed", a.seed, "--frames", "5000000",
                "--server", host, "--ca", ca, "--storage", store, "--route", a.route,
                "--route-progress", progress, "--route-shot", os.path.join(base, "failed-run%d.png" % n)]
        if start:
            args += ["--route-from", start]
        return subprocess.Popen(args, stdout=open(os.path.join(base, "run%d.log" % n), "w"),
                                stderr=subprocess.STDOUT, env=env)

    def reached():
        try:
            return open(progress).read().split()
        except FileNotFoundError:
            return []

    def keep(name):
        if a.keep:
            dst = os.path.join(a.keep, name)
            shutil.rmtree(dst, ignore_errors=True)
            shutil.copytree(store, dst)

    kills = [k for k in a.kill_at.split(",") if k]
    began = time.time()
    start, n, rc = a.start, 1, None
    for k in kills + [None]:
        game = launch(start, n)
        if k is None:
            rc = game.wait()
            break
        while k not in reached():
            if game.poll() is not None:
                rc = game.returncode
                print("run %d ended (exit %d) before %s" % (n, rc, k))
                break
            time.sleep(0.002)
        if rc is not None:
            break
        game.send_signal(signal.SIGKILL)
        game.wait()
        keep(k)
        print("%6.1f s  killed at %s" % (time.time() - began, k), flush=True)
        start, n = k, n + 1
    server.kill()
    keep("last")
    log = open(os.path.join(base, "run%d.log" % n)).read().splitlines()
    print("exit %s after %.1f s; runs in %s" % (rc, time.time() - began, base))
    print("\n".join([line for line in log if line.startswith("route:") and "meanwhile" not in line][-4:]))
    sys.exit(0 if rc == 0 else 1)


if __name__ == "__main__":
    main()
