#!/usr/bin/env python3
"""A scripted user agent for sign-in tests that need no real browser: it fetches the authorize
address (checking TLS against the test authority), answers the consent page, and takes the
redirect to the program's loopback listener itself, over the address family asked for.

  agent.py URL CA_CERTIFICATE [--decision allow|deny] [--via 127.0.0.1|::1] [--stray]
Prints one JSON line: what each request to the loopback listener answered.
"""
import argparse
import http.client
import json
import re
import ssl
import urllib.parse


def fetch(url, context, method="GET", body=None):
    u = urllib.parse.urlsplit(url)
    conn = http.client.HTTPSConnection(u.hostname, u.port, context=context, timeout=20)
    headers = {"Content-Type": "application/x-www-form-urlencoded"} if body is not None else {}
    conn.request(method, u.path + ("?" + u.query if u.query else ""), body=body, headers=headers)
    r = conn.getresponse()
    return r.status, dict(r.getheaders()), r.read().decode("utf-8", "replace")


def loopback(location, via, path=None):
    u = urllib.parse.urlsplit(location)
    conn = http.client.HTTPConnection(via, u.port, timeout=20)
    target = path or (u.path or "/") + ("?" + u.query if u.query else "")
    conn.request("GET", target, headers={"Host": f"localhost:{u.port}"})
    r = conn.getresponse()
    return {"status": r.status, "body": r.read().decode("utf-8", "replace")}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("url")
    p.add_argument("ca")
    p.add_argument("--decision", default="allow")
    p.add_argument("--via", default="127.0.0.1")
    p.add_argument("--stray", action="store_true")
    a = p.parse_args()
    context = ssl.create_default_context(cafile=a.ca)
    result = {}
    try:
        status, _, page = fetch(a.url, context)
        if status != 200:
            raise RuntimeError(f"authorize answered {status}: {page}")
        consent = re.search(r"name='consent' value='([^']+)'", page).group(1)
        action = urllib.parse.urljoin(a.url, "consent")
        status, headers, _ = fetch(action, context, "POST",
                                   urllib.parse.urlencode({"consent": consent, "decision": a.decision}))
        location = headers.get("Location")
        if status != 302 or not location:
            raise RuntimeError(f"consent answered {status}")
        result["location"] = location
        if a.stray:
            result["stray"] = loopback(location, a.via, "/favicon.ico")
        result["redirect"] = loopback(location, a.via)
    except Exception as e:
        result["error"] = repr(e)
    print(json.dumps(result), flush=True)


if __name__ == "__main__":
    main()
