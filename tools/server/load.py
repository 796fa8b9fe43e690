#!/usr/bin/env python3
"""Load and abuse checks against a running velmora-server.

  load.py latency  --port P --ca FILE [--requests 1000] [--threads 10] [--fresh]
      get_time over TLS from several client processes: p50, p99 and the largest time.
  load.py idle     --port P --ca FILE [--connections 200]
      opens TCP connections that never handshake, then times get_time.
  load.py slow     --port P --ca FILE [--connections 14] [--every 3]
      TLS connections that send their head one byte every few seconds, then times get_time.
  load.py savekey  --port P --ca FILE [--requests 1000] [--threads 10]
      get_savekey from several client processes (each request its own device), and get_time from
      several more at the same time: the rate of codes and both sets of times.
  load.py bigbody  --port P --ca FILE --pid PID [--bytes 1000000000]
      a GET announcing (and sending) a huge body; the server's resident memory before and after.
"""
import argparse
import http.client
import multiprocessing
import socket
import ssl
import threading
import time


def context(ca):
    ctx = ssl.create_default_context(cafile=ca)
    return ctx


def get_time(port, ca, conn=None):
    own = conn is None
    if own:
        conn = http.client.HTTPSConnection("localhost", port, context=context(ca), timeout=30)
    started = time.perf_counter()
    conn.request("GET", "/api_v1/get_time.php?rnd=1")
    body = conn.getresponse().read()
    took = time.perf_counter() - started
    if own:
        conn.close()
    if not body.startswith(b"result=OK1"):
        raise RuntimeError("unexpected answer: %r" % body[:60])
    return took


def latency_worker(job):
    port, ca, count, fresh = job
    conn = None
    if not fresh:
        conn = http.client.HTTPSConnection("localhost", port, context=context(ca), timeout=30)
        conn.connect()
    return [get_time(port, ca, conn) for _ in range(count)]


def latency(args):
    # Processes rather than threads, so that the client's own interpreter lock does not
    # show up in the server's times.
    jobs = [(args.port, args.ca, args.requests // args.threads, args.fresh)] * args.threads
    started = time.perf_counter()
    with multiprocessing.Pool(args.threads) as pool:
        times = [t for part in pool.map(latency_worker, jobs) for t in part]
    wall = time.perf_counter() - started
    times.sort()
    ms = lambda s: "%.2f ms" % (s * 1000)
    print("requests %d clients %d %s: p50 %s p99 %s max %s (%.0f/s)" % (
        len(times), args.threads, "fresh connections" if args.fresh else "kept-alive connections",
        ms(times[len(times) // 2]), ms(times[int(len(times) * 0.99) - 1]), ms(times[-1]), len(times) / wall))


def savekey_worker(job):
    port, ca, count, seed = job
    conn = http.client.HTTPSConnection("localhost", port, context=context(ca), timeout=30)
    conn.connect()
    times = []
    for i in range(count):
        device = ("D%05d%010d" % (seed, i))[:16]
        started = time.perf_counter()
        conn.request("POST", "/ikou_ver2/get_savekey.php", body="app_id=201&qm_user_id=" + device,
                     headers={"Content-Type": "application/x-www-form-urlencoded"})
        body = conn.getresponse().read()
        times.append(time.perf_counter() - started)
        if not body.startswith(b"res_stat=ok"):
            raise RuntimeError("unexpected answer: %r" % body[:60])
    return times


def percentiles(times):
    times = sorted(times)
    return "p50 %.2f ms p99 %.2f ms" % (times[len(times) // 2] * 1000, times[int(len(times) * 0.99) - 1] * 1000)


def savekey(args):
    per = args.requests // args.threads
    issue_jobs = [("savekey", (args.port, args.ca, per, n)) for n in range(args.threads)]
    time_jobs = [("time", (args.port, args.ca, per, False)) for _ in range(args.threads)]
    started = time.perf_counter()
    with multiprocessing.Pool(2 * args.threads) as pool:
        results = pool.map(run_job, issue_jobs + time_jobs)
    wall = time.perf_counter() - started
    issued = [t for part in results[:args.threads] for t in part]
    timed = [t for part in results[args.threads:] for t in part]
    print("get_savekey: %d in %.2f s (%.0f/s) %s" % (len(issued), wall, len(issued) / wall, percentiles(issued)))
    print("get_time meanwhile: %s" % percentiles(timed))


def run_job(job):
    kind, arguments = job
    return savekey_worker(arguments) if kind == "savekey" else latency_worker(arguments)


def idle(args):
    held = [socket.create_connection(("127.0.0.1", args.port)) for _ in range(args.connections)]
    time.sleep(0.3)
    for i in range(5):
        print("get_time with %d idle connections: %.1f ms" % (len(held), get_time(args.port, args.ca) * 1000))
    for s in held:
        s.close()


def slow(args):
    ctx = context(args.ca)
    conns = [ctx.wrap_socket(socket.create_connection(("127.0.0.1", args.port)), server_hostname="localhost")
             for _ in range(args.connections)]
    head = b"GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\n\r\n"
    stop = threading.Event()

    def drip():
        for i in range(len(head)):
            for c in conns:
                try:
                    c.send(head[i:i + 1])
                except OSError:
                    pass
            if stop.wait(args.every):
                return

    t = threading.Thread(target=drip)
    t.start()
    time.sleep(0.5)
    for i in range(5):
        print("get_time with %d slow clients: %.1f ms" % (len(conns), get_time(args.port, args.ca) * 1000))
        time.sleep(1)
    stop.set()
    t.join()


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def bigbody(args):
    before = resident_kib(args.pid)
    ctx = context(args.ca)
    s = ctx.wrap_socket(socket.create_connection(("127.0.0.1", args.port)), server_hostname="localhost")
    s.sendall(b"GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: %d\r\n\r\n" % args.bytes)
    chunk = b"x" * (1 << 20)
    sent = 0
    started = time.perf_counter()
    try:
        while sent < args.bytes:
            s.sendall(chunk)
            sent += len(chunk)
    except OSError as e:
        print("the server closed the connection after %d MiB of body (%s)" % (sent >> 20, e.__class__.__name__))
    answer = b""
    try:
        s.settimeout(2)
        answer = s.recv(200)
    except OSError:
        pass
    print("answer: %r after %.2f s" % (answer.split(b"\r\n")[0], time.perf_counter() - started))
    after = resident_kib(args.pid)
    print("server resident memory: before %d KiB, after %d KiB" % (before, after))
    print("get_time afterwards: %.1f ms" % (get_time(args.port, args.ca) * 1000))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("mode", choices=["latency", "idle", "slow", "savekey", "bigbody"])
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--ca", required=True)
    p.add_argument("--requests", type=int, default=1000)
    p.add_argument("--threads", type=int, default=10)
    p.add_argument("--fresh", action="store_true", help="a new connection for every request")
    p.add_argument("--connections", type=int, default=None)
    p.add_argument("--every", type=float, default=3.0)
    p.add_argument("--pid", type=int)
    p.add_argument("--bytes", type=int, default=1_000_000_000)
    args = p.parse_args()
    if args.connections is None:
        args.connections = 200 if args.mode == "idle" else 14
    {"latency": latency, "idle": idle, "slow": slow, "savekey": savekey, "bigbody": bigbody}[args.mode](args)


if __name__ == "__main__":
    main()
