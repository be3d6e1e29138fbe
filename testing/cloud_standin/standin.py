#!/usr/bin/env python3
"""Stand-in for the three cloud drives' public interfaces, for tests on loopback only.

One HTTPS listener per host kind (a request sent to the wrong host finds no route there), OAuth 2.0
authorization with PKCE, token endpoints, drives with paging, search and each service's conflict
rules, a fault switchboard and a request log on a plain-HTTP control listener. The drives' metadata
lives in memory; file contents and open upload sessions live on disk in a private folder (--store,
else a fresh one under the temporary folder, removed at the end), so files of gigabytes fit.

Started by the test run:  standin.py --cert C --key K --redirect URI --client google=ID ... [--store DIR]
It prints one JSON line with the ports ({"hosts": {...}, "control": N}) and serves until stdin closes.
"""
import argparse
import base64
import hashlib
import html
import itertools
import json
import os
import re
import secrets
import shutil
import ssl
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

# Graph's pre-authenticated download addresses live on a host of their own.
EXTRA_KINDS = ["onedrive-files"]
HOST_KINDS = ["google-signin", "google-token", "google-api", "microsoft-identity",
              "microsoft-graph", "dropbox-web", "dropbox-api", "dropbox-content"]

LOCK = threading.RLock()
ARGS = None
PORTS = {}
PIECE = 1 << 20
# Larger request bodies are refused before they are read (the services' own limits are lower).
MAX_BODY = 160 << 20


class Blob:
    """A stored file's bytes: a file in the store, a few bytes made for one answer, or the fixed
    pattern of a seeded file of that size, which is never written out."""

    def __init__(self, size, path=None, data=None, pattern=None):
        self.size, self.path, self.data, self.pattern = size, path, data, pattern

    def pieces(self, end):
        """The bytes from the start up to `end`, a piece at a time."""
        if self.data is not None:
            yield self.data[:end]
        elif self.pattern is not None:
            whole = self.pattern * (PIECE // len(self.pattern))
            for at in range(0, end, PIECE):
                yield whole[:min(PIECE, end - at)]
        else:
            with open(self.path, "rb") as f:
                left = end
                while left > 0:
                    piece = f.read(min(PIECE, left))
                    if not piece:
                        break
                    left -= len(piece)
                    yield piece

    def read(self):
        return b"".join(self.pieces(self.size))


class Store:
    """File contents and upload sessions on disk, in a folder only this user can enter."""

    def __init__(self, root=None):
        self.owned = root is None
        self.root = root or tempfile.mkdtemp(prefix="cloud-standin-")
        os.makedirs(self.root, mode=0o700, exist_ok=True)
        os.chmod(self.root, 0o700)

    def new_path(self):
        path = os.path.join(self.root, secrets.token_hex(12))
        os.close(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600))
        return path

    def put(self, data):
        path = self.new_path()
        with open(path, "wb") as f:
            f.write(data)
        return Blob(len(data), path=path)

    def clear(self):
        for name in os.listdir(self.root):
            os.remove(os.path.join(self.root, name))

    def close(self):
        if self.owned:
            shutil.rmtree(self.root, ignore_errors=True)
        else:
            self.clear()


STORE = None


def now():
    return time.time()


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


class State:
    def __init__(self):
        self.reset()

    def reset(self):
        self.log = []
        self.pending = {}        # consent id -> authorize parameters
        self.codes = {}          # code -> grant
        self.access = {}         # token -> {provider, expires}
        self.refresh = {}        # token -> {provider, client_id}
        self.pkce = []           # confirmations of verified code exchanges
        self.faults = {}
        self.stalls = 0          # answers held back by a stall fault so far
        self.ids = itertools.count(1)
        self.dropbox = {}        # path_lower -> entry
        self.google = {"0AROOT": {"id": "0AROOT", "name": "My Drive", "mimeType": FOLDER_MIME,
                                  "parents": [], "trashed": False}}
        self.graph = {"ROOT01": {"id": "ROOT01", "name": "root", "folder": {"childCount": 0}, "parent": None}}
        self.content = {}        # (provider, id) -> Blob; files without an entry hold a fixed pattern
        self.graph_downloads = {}  # pre-authenticated download token -> item id
        self.sessions = {}       # upload session id -> {provider, path, held, total, ...}
        self.finished = {}       # completed Google upload session id -> file id
        if STORE is not None:
            STORE.clear()

    def next_id(self):
        return next(self.ids)


FOLDER_MIME = "application/vnd.google-apps.folder"
STATE = State()

ACCOUNTS = {
    "dropbox": {"account_id": "dbid:AAH4f99T0taONIb-OurWxbNQ6ywGRopQngc", "email": "ada@example.org"},
    "google": {"sub": "110169484474386276334", "email": "ada@example.org"},
    "onedrive": {"id": "48d31887-5fad-4d73-a9f5-3c356e68a038", "userPrincipalName": "ada@example.org",
                 "displayName": "Ada"},
}
GOOGLE_SCOPES = "https://www.googleapis.com/auth/drive https://www.googleapis.com/auth/userinfo.email"


def file_content(provider, key, size):
    with LOCK:
        stored = STATE.content.get((provider, key))
    if stored is not None:
        return stored
    return Blob(size, pattern=hashlib.sha256(key.encode()).digest())


def store_content(provider, key, blob):
    with LOCK:
        old = STATE.content.pop((provider, key), None)
        STATE.content[(provider, key)] = blob
    if old is not None and old.path:
        os.remove(old.path)


class ContentReply(Exception):
    """A file's bytes, sent the way the download faults say (short length, dropped, stalled)."""

    def __init__(self, blob, headers=None, content_type="application/octet-stream"):
        super().__init__(200)
        self.blob = blob if isinstance(blob, Blob) else Blob(len(blob), data=bytes(blob))
        self.headers = headers or {}
        self.content_type = content_type

    def send(self, handler):
        with LOCK:
            faults = dict(STATE.faults)
        delay = faults.get("download_header_delay")
        if delay:
            time.sleep(delay)
        end = self.blob.size
        if faults.get("download_truncate") is not None:
            end = min(end, faults["download_truncate"])
        handler.send_response(200)
        handler.send_header("Content-Type", self.content_type)
        handler.send_header("Content-Length", str(end))
        for k, v in self.headers.items():
            handler.send_header(k, v)
        handler.end_headers()
        drop = faults.get("download_drop_after")
        stall = faults.get("download_stall")  # {"after": bytes, "seconds": s}
        pause_at = stall["after"] if stall else None
        sent = 0
        for piece in self.blob.pieces(end if drop is None else min(end, drop)):
            if pause_at is not None and pause_at < sent + len(piece):
                cut = max(pause_at - sent, 0)
                handler.wfile.write(piece[:cut])
                handler.wfile.flush()
                time.sleep(stall["seconds"])
                pause_at = None
                sent, piece = sent + cut, piece[cut:]
            handler.wfile.write(piece)
            sent += len(piece)
        if pause_at is not None:
            handler.wfile.flush()
            time.sleep(stall["seconds"])
        if drop is not None:
            handler.wfile.flush()
            handler.close_connection = True


def redirect_hops(handler, query):
    """With the fault "download_redirects" = N, answers 302 to the same address N times."""
    with LOCK:
        wanted = STATE.faults.get("download_redirects", 0)
    params = dict(urllib.parse.parse_qsl(query, keep_blank_values=True))
    hop = int(params.get("hop", "0"))
    if hop < wanted:
        params["hop"] = str(hop + 1)
        path = handler.path.partition("?")[0]
        raise Reply(302, b"", "text/plain", {"Location": path + "?" + urllib.parse.urlencode(params)})


def ascii_json(obj):
    return json.dumps(obj, ensure_ascii=True)


class Reply(Exception):
    def __init__(self, status, body, content_type="application/json", headers=None):
        super().__init__(status)
        self.status = status
        self.body = body
        self.content_type = content_type
        self.headers = headers or {}


def json_reply(status, obj, headers=None):
    return Reply(status, json.dumps(obj).encode(), "application/json", headers)


def iso_time(t=None):
    return time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(t if t is not None else now()))


# ---------------------------------------------------------------- OAuth

def clients():
    return ARGS.clients


def authorize(provider, handler, query):
    params = {k: v[0] for k, v in urllib.parse.parse_qs(query, keep_blank_values=True).items()}
    client = clients().get(provider)
    if not client or params.get("client_id") != client:
        raise Reply(400, b"<h1>invalid_client</h1>", "text/html")
    if params.get("redirect_uri") not in ARGS.redirect:
        # Never redirect to an address that is not registered.
        raise Reply(400, b"<h1>redirect_uri_mismatch</h1>", "text/html")
    if params.get("response_type") != "code":
        raise Reply(400, b"<h1>unsupported_response_type</h1>", "text/html")
    challenge = params.get("code_challenge", "")
    if params.get("code_challenge_method") != "S256" or not re.fullmatch(r"[A-Za-z0-9_-]{43}", challenge):
        raise Reply(400, b"<h1>invalid_request: code_challenge</h1>", "text/html")
    consent = secrets.token_urlsafe(12)
    with LOCK:
        STATE.pending[consent] = {"provider": provider, **params}
    page = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>Allow access</title></head><body>"
            "<form method='post' action='consent'>"
            f"<input type='hidden' name='consent' value='{html.escape(consent)}'>"
            f"<p>Allow this program to reach your files ({html.escape(params.get('scope', ''))})?</p>"
            "<button id='allow' name='decision' value='allow'>Allow</button>"
            "<button id='deny' name='decision' value='deny'>Deny</button>"
            "</form></body></html>")
    raise Reply(200, page.encode(), "text/html; charset=utf-8")


def consent(provider, form):
    with LOCK:
        request = STATE.pending.pop(form.get("consent", ""), None)
        faults = dict(STATE.faults)
    if not request or request["provider"] != provider:
        raise Reply(400, b"<h1>unknown sign-in</h1>", "text/html")
    state = request.get("state", "")
    if faults.get("wrong_state") == provider:
        state = state[::-1] + "x"
    answer = [("state", state)]
    error = faults.get("authorize_error")
    if form.get("decision") != "allow":
        error = {"provider": provider, "error": "access_denied", "error_description": "The user denied access."}
    if error and error.get("provider") == provider:
        answer = [("error", error["error"])] + (
            [("error_description", error["error_description"])] if "error_description" in error else []) + answer
        if error.get("with_code"):
            answer = [("code", "unused-" + secrets.token_urlsafe(8))] + answer
    else:
        code = secrets.token_urlsafe(24)
        with LOCK:
            STATE.codes[code] = {"provider": provider, "client_id": request["client_id"],
                                 "redirect_uri": request["redirect_uri"], "challenge": request["code_challenge"],
                                 "scope": request.get("scope", ""), "expires": now() + 600}
        answer = [("code", code)] + answer
        if provider == "google":
            answer.append(("scope", faults.get("google_scope", GOOGLE_SCOPES)))
    location = request["redirect_uri"] + "?" + urllib.parse.urlencode(answer)
    raise Reply(302, b"", "text/plain", {"Location": location})


def token_error(provider, error, description, status=400):
    body = {"error": error, "error_description": description}
    if provider == "onedrive":
        body.update({"error_codes": [70008], "timestamp": iso_time(), "trace_id": "0", "correlation_id": "0"})
    raise json_reply(status, body)


def issue_access(provider, scope):
    with LOCK:
        lifetime = STATE.faults.get("token_lifetime", {"google": 3599, "onedrive": 3599, "dropbox": 14400}[provider])
        token = f"{provider}-at-" + secrets.token_urlsafe(18)
        STATE.access[token] = {"provider": provider, "expires": now() + lifetime}
        omit_expiry = STATE.faults.get("omit_expires_in")
    body = {"access_token": token, "token_type": "bearer" if provider == "dropbox" else "Bearer"}
    if not omit_expiry:
        body["expires_in"] = lifetime
    if provider == "google" or provider == "onedrive":
        body["scope"] = scope
    return body


def token(provider, handler, form):
    ctype = handler.headers.get("Content-Type", "")
    if not ctype.startswith("application/x-www-form-urlencoded"):
        token_error(provider, "invalid_request", "Expected a form-encoded body.")
    if "Authorization" in handler.headers and provider != "dropbox":
        token_error(provider, "invalid_request", "Public clients send no credentials header.")
    client = clients().get(provider)
    if form.get("client_id") != client:
        token_error(provider, "invalid_client", "The OAuth client was not found.", 401)
    if provider == "google":
        if form.get("client_secret") != ARGS.google_secret:
            token_error(provider, "invalid_client", "Unauthorized", 401)
    elif "client_secret" in form:
        token_error(provider, "invalid_client", "Public clients must not send a client secret.", 401)
    grant = form.get("grant_type")
    if grant == "authorization_code":
        with LOCK:
            code = STATE.codes.pop(form.get("code", ""), None)
        if not code or code["provider"] != provider or code["expires"] < now():
            token_error(provider, "invalid_grant", "The authorization code is invalid or has expired.")
        if form.get("redirect_uri") != code["redirect_uri"]:
            token_error(provider, "redirect_uri_mismatch" if provider == "google" else "invalid_grant",
                        "The redirect address differs from the one of the authorization.")
        verifier = form.get("code_verifier", "")
        if not re.fullmatch(r"[A-Za-z0-9._~-]{43,128}", verifier) or \
                b64url(hashlib.sha256(verifier.encode()).digest()) != code["challenge"]:
            token_error(provider, "invalid_grant", "The code verifier does not match the challenge.")
        with LOCK:
            STATE.pkce.append({"provider": provider, "verifier_ok": True, "method": "S256",
                               "verifier_length": len(verifier)})
        scope = STATE.faults.get("google_scope", GOOGLE_SCOPES) if provider == "google" else code["scope"]
        body = issue_access(provider, scope)
        refresh = f"{provider}-rt-" + secrets.token_urlsafe(18)
        with LOCK:
            STATE.refresh[refresh] = {"provider": provider, "client_id": client}
        body["refresh_token"] = refresh
        if provider == "dropbox":
            body.update({"account_id": ACCOUNTS["dropbox"]["account_id"], "uid": "12345",
                         "scope": code["scope"]})
        raise json_reply(200, body)
    if grant == "refresh_token":
        with LOCK:
            known = STATE.refresh.get(form.get("refresh_token", ""))
            refused = STATE.faults.get("refresh_invalid_grant")
        if refused or not known or known["provider"] != provider:
            token_error(provider, "invalid_grant", "The refresh token is invalid or was revoked.")
        body = issue_access(provider, GOOGLE_SCOPES if provider == "google" else "offline_access User.Read Files.ReadWrite")
        # Microsoft's identity platform hands out a new refresh token with each refresh; Google
        # and Dropbox keep the old one and send none.
        if provider == "onedrive" and not STATE.faults.get("omit_refresh_token"):
            refresh = "onedrive-rt-" + secrets.token_urlsafe(18)
            with LOCK:
                STATE.refresh[refresh] = known
            body["refresh_token"] = refresh
        raise json_reply(200, body)
    token_error(provider, "unsupported_grant_type", "Unsupported grant type.")


def profile_reply(body):
    """A profile answer, without the keys that the "profile_drop" fault names."""
    with LOCK:
        drop = STATE.faults.get("profile_drop", [])
    raise json_reply(200, {k: v for k, v in body.items() if k not in drop})


def bearer(provider, handler):
    auth = handler.headers.get("Authorization", "")
    token = auth[7:] if auth.startswith("Bearer ") else ""
    with LOCK:
        grant = STATE.access.get(token)
    if grant and grant["provider"] == provider and grant["expires"] > now():
        return token
    expired = grant is not None
    if provider == "dropbox":
        tag = "expired_access_token" if expired else "invalid_access_token"
        raise json_reply(401, {"error_summary": tag + "/", "error": {".tag": tag}})
    if provider == "google":
        raise json_reply(401, {"error": {"code": 401, "message": "Request had invalid authentication credentials.",
                                         "errors": [{"message": "Invalid Credentials", "domain": "global",
                                                     "reason": "authError", "location": "Authorization",
                                                     "locationType": "header"}], "status": "UNAUTHENTICATED"}},
                         {"WWW-Authenticate": 'Bearer realm="https://accounts.google.com/"'})
    raise json_reply(401, {"error": {"code": "InvalidAuthenticationToken",
                                     "message": "Access token has expired or is not yet valid."}},
                     {"WWW-Authenticate": 'Bearer realm=""'})


# ---------------------------------------------------------------- Dropbox

def dropbox_error(summary, error):
    raise json_reply(409, {"error_summary": summary, "error": error})


def dropbox_args(handler, body, endpoint, no_args=False):
    ctype = handler.headers.get("Content-Type", "")
    if no_args and not body and not ctype:
        return None
    if not ctype.split(";")[0].strip() == "application/json":
        raise Reply(400, f'Error in call to API function "{endpoint}": Bad HTTP "Content-Type" header: "{ctype}".'
                    ' Expecting one of "application/json", "application/json; charset=utf-8".'.encode(), "text/plain")
    try:
        args = json.loads(body.decode("utf-8"))
    except (ValueError, UnicodeDecodeError):
        raise Reply(400, f'Error in call to API function "{endpoint}": request body: could not decode input as JSON'
                    .encode(), "text/plain")
    if no_args and args is not None:
        raise Reply(400, f'Error in call to API function "{endpoint}": request body: expected null'.encode(),
                    "text/plain")
    return args


def dropbox_bad(endpoint, message):
    raise Reply(400, f'Error in call to API function "{endpoint}": request body: {message}'.encode(), "text/plain")


def dropbox_path_ok(path, allow_root=True):
    if path == "":
        return allow_root
    return path.startswith("/") and not path.endswith("/")


def dropbox_parent(path_lower):
    return path_lower.rsplit("/", 1)[0]


def dropbox_public(entry, tagged=True):
    out = {}
    if tagged:
        out[".tag"] = "folder" if entry["folder"] else "file"
    out.update({"name": entry["name"], "path_lower": entry["path_lower"], "path_display": entry["path_display"],
                "id": entry["id"]})
    if not entry["folder"]:
        out.update({"client_modified": entry["modified"], "server_modified": entry["modified"],
                    "rev": entry["rev"], "size": entry["size"], "is_downloadable": True,
                    "content_hash": entry["content_hash"]})
    return out


def dropbox_add(path_display, folder, size=0):
    with LOCK:
        n = STATE.next_id()
        entry = {"name": path_display.rsplit("/", 1)[1], "path_display": path_display,
                 "path_lower": path_display.lower(), "id": f"id:a4ayc_80_OEAAAAAAAAA{n:04d}", "folder": folder,
                 "size": size, "modified": iso_time(1700000000 + n), "rev": f"{n:015x}",
                 "content_hash": hashlib.sha256(path_display.encode()).hexdigest()}
        STATE.dropbox[entry["path_lower"]] = entry
        return entry


def dropbox_free_name(path_display):
    base = path_display
    if path_display.lower() not in STATE.dropbox:
        return path_display
    for i in itertools.count(1):
        candidate = f"{base} ({i})"
        if candidate.lower() not in STATE.dropbox:
            return candidate


def dropbox_cursor(kind, data):
    return b64url(json.dumps({"kind": kind, **data}).encode())


def dropbox_read_cursor(endpoint, cursor, kind):
    try:
        data = json.loads(base64.urlsafe_b64decode(cursor + "=" * (-len(cursor) % 4)))
        if data.get("kind") == kind:
            return data
    except (ValueError, TypeError):
        pass
    dropbox_error("reset/", {".tag": "reset"}) if kind == "list" else dropbox_bad(endpoint, "bad cursor")


def dropbox_list_page(folder, offset, limit):
    children = [e for e in STATE.dropbox.values() if dropbox_parent(e["path_lower"]) == folder]
    page = children[offset:offset + limit]
    more = offset + limit < len(children)
    return {"entries": [dropbox_public(e) for e in page],
            "cursor": dropbox_cursor("list", {"path": folder, "offset": offset + limit, "limit": limit}),
            "has_more": more}


def dropbox_api(handler, path, body):
    if path == "/oauth2/token":
        token("dropbox", handler, form_of(body))
    bearer("dropbox", handler)
    if path == "/2/users/get_current_account":
        dropbox_args(handler, body, "users/get_current_account", no_args=True)
        a = ACCOUNTS["dropbox"]
        profile_reply({"account_id": a["account_id"], "name": {"given_name": "Ada", "surname": "L",
                                                                         "display_name": "Ada L"},
                               "email": a["email"], "email_verified": True, "disabled": False,
                       "account_type": {".tag": "basic"}})
    if path == "/2/users/get_space_usage":
        dropbox_args(handler, body, "users/get_space_usage", no_args=True)
        with LOCK:
            used = sum(e["size"] for e in STATE.dropbox.values())
            team = STATE.faults.get("dropbox_team")
        if team:
            raise json_reply(200, {"used": used, "allocation": {".tag": "team", "used": team["used"],
                                                                "allocated": team["allocated"],
                                                                "user_within_team_space_allocated": 0,
                                                                "user_within_team_space_limit_type": {".tag": "off"},
                                                                "user_within_team_space_used_cached": used}})
        raise json_reply(200, {"used": used, "allocation": {".tag": "individual", "allocated": 2147483648}})
    if path == "/2/files/list_folder":
        if take_fault("list_delay"):  # a listing that is overtaken by the next one
            time.sleep(STATE.faults.get("list_delay_seconds", 1.5))
        args = dropbox_args(handler, body, "files/list_folder")
        if not isinstance(args, dict) or "path" not in args:
            dropbox_bad("files/list_folder", "missing required field 'path'")
        limit = args.get("limit", 2000)
        if not isinstance(limit, int) or not 1 <= limit <= 2000:
            dropbox_bad("files/list_folder", "limit: value must be between 1 and 2000")
        folder = args["path"]
        if not isinstance(folder, str) or not dropbox_path_ok(folder):
            dropbox_bad("files/list_folder", f"path: '{folder}' did not match pattern")
        with LOCK:
            if folder and (folder.lower() not in STATE.dropbox or not STATE.dropbox[folder.lower()]["folder"]):
                dropbox_error("path/not_found/", {".tag": "path", "path": {".tag": "not_found"}})
            raise json_reply(200, dropbox_list_page(folder.lower(), 0, limit))
    if path == "/2/files/list_folder/continue":
        args = dropbox_args(handler, body, "files/list_folder/continue")
        data = dropbox_read_cursor("files/list_folder/continue", (args or {}).get("cursor", ""), "list")
        with LOCK:
            raise json_reply(200, dropbox_list_page(data["path"], data["offset"], data["limit"]))
    if path in ("/2/files/search_v2", "/2/files/search/continue_v2"):
        endpoint = path[3:]
        args = dropbox_args(handler, body, endpoint)
        if path.endswith("continue_v2"):
            data = dropbox_read_cursor(endpoint, (args or {}).get("cursor", ""), "search")
            query, offset, limit = data["query"], data["offset"], data["limit"]
        else:
            if not isinstance(args, dict) or not isinstance(args.get("query"), str):
                dropbox_bad(endpoint, "missing required field 'query'")
            query = args["query"]
            if len(query) > 1000:
                dropbox_bad(endpoint, "query: length must be at most 1000")
            limit = (args.get("options") or {}).get("max_results", 100)
            if not isinstance(limit, int) or not 1 <= limit <= 1000:
                dropbox_bad(endpoint, "options.max_results: value must be between 1 and 1000")
            offset = 0
        with LOCK:
            found = [e for e in STATE.dropbox.values() if query.lower() in e["name"].lower()]
        page = found[offset:offset + limit]
        result = {"matches": [{"match_type": {".tag": "filename"},
                               "metadata": {".tag": "metadata", "metadata": dropbox_public(e)}} for e in page],
                  "has_more": offset + limit < len(found)}
        if result["has_more"]:
            result["cursor"] = dropbox_cursor("search", {"query": query, "offset": offset + limit, "limit": limit})
        raise json_reply(200, result)
    if path == "/2/files/create_folder_v2":
        args = dropbox_args(handler, body, "files/create_folder_v2")
        target = (args or {}).get("path")
        if not isinstance(target, str) or not dropbox_path_ok(target, allow_root=False):
            dropbox_bad("files/create_folder_v2", f"path: '{target}' did not match pattern")
        with LOCK:
            parent = dropbox_parent(target.lower())
            if parent and (parent not in STATE.dropbox or not STATE.dropbox[parent]["folder"]):
                dropbox_error("path/not_found/", {".tag": "path", "path": {".tag": "not_found"}})
            if target.lower() in STATE.dropbox:
                if not args.get("autorename", False):
                    kind = "folder" if STATE.dropbox[target.lower()]["folder"] else "file"
                    dropbox_error(f"path/conflict/{kind}/", {".tag": "path", "path": {
                        ".tag": "conflict", "conflict": {".tag": kind}}})
                target = dropbox_free_name(target)
            entry = dropbox_add(dropbox_display(target), True)
        # The documented result: FolderMetadata, which is not a tagged union member here.
        raise json_reply(200, {"metadata": dropbox_public(entry, tagged=False)})
    if path == "/2/files/move_v2":
        args = dropbox_args(handler, body, "files/move_v2")
        src, dst = (args or {}).get("from_path"), (args or {}).get("to_path")
        for name, value in (("from_path", src), ("to_path", dst)):
            if not isinstance(value, str) or not dropbox_path_ok(value, allow_root=False):
                dropbox_bad("files/move_v2", f"{name}: '{value}' did not match pattern")
        with LOCK:
            entry = STATE.dropbox.get(src.lower())
            if not entry:
                dropbox_error("from_lookup/not_found/", {".tag": "from_lookup", "from_lookup": {".tag": "not_found"}})
            if dst.lower() in STATE.dropbox and dst.lower() != src.lower():
                if not args.get("autorename", False):
                    kind = "folder" if STATE.dropbox[dst.lower()]["folder"] else "file"
                    dropbox_error(f"to/conflict/{kind}/", {".tag": "to", "to": {".tag": "conflict",
                                                                               "conflict": {".tag": kind}}})
                dst = dropbox_free_name(dst)
            parent = dropbox_parent(dst.lower())
            if parent and parent not in STATE.dropbox:
                dropbox_error("to/not_found/", {".tag": "to", "to": {".tag": "not_found"}})
            del STATE.dropbox[entry["path_lower"]]
            display = dropbox_display(dst)
            entry.update({"name": display.rsplit("/", 1)[1], "path_display": display, "path_lower": display.lower()})
            STATE.dropbox[entry["path_lower"]] = entry
        raise json_reply(200, {"metadata": dropbox_public(entry)})
    raise json_reply(404, {"error": "unknown endpoint on this host"})


def dropbox_display(path):
    # The parent part keeps the casing the server already holds; the last part is as asked.
    parent, name = path.rsplit("/", 1)
    if parent:
        parent = STATE.dropbox[parent.lower()]["path_display"] if parent.lower() in STATE.dropbox else parent
    return parent + "/" + name


# ---------------------------------------------------------------- Google Drive

def google_error(status, reason, message):
    raise json_reply(status, {"error": {"code": status, "message": message,
                                        "errors": [{"message": message, "domain": "global", "reason": reason}]}})


def google_tokens(q):
    tokens, i = [], 0
    while i < len(q):
        c = q[i]
        if c.isspace():
            i += 1
        elif c == "'":
            i += 1
            out = []
            while True:
                if i >= len(q):
                    google_error(400, "invalid", "Invalid Value")
                c = q[i]
                if c == "\\":
                    if i + 1 >= len(q) or q[i + 1] not in "\\'":
                        google_error(400, "invalid", "Invalid Value")
                    out.append(q[i + 1])
                    i += 2
                elif c == "'":
                    i += 1
                    break
                else:
                    out.append(c)
                    i += 1
            tokens.append(("str", "".join(out)))
        elif c in "=!<>":
            j = i + 1
            while j < len(q) and q[j] in "=":
                j += 1
            tokens.append(("op", q[i:j]))
            i = j
        else:
            j = i
            while j < len(q) and (q[j].isalnum() or q[j] in "_."):
                j += 1
            if j == i:
                google_error(400, "invalid", "Invalid Value")
            tokens.append(("word", q[i:j]))
            i = j
    return tokens


def google_filter(q):
    """Terms joined by 'and': trashed = bool, name contains/= 'x', 'id' in parents, mimeType = 'x'."""
    tokens = google_tokens(q)
    terms, i = [], 0
    while i < len(tokens):
        t = tokens[i:i + 3]
        if len(t) == 3 and t[0] == ("word", "trashed") and t[1] == ("op", "=") and t[2][0] == "word":
            value = t[2][1] == "true"
            terms.append(lambda f, v=value: f.get("trashed", False) == v)
        elif len(t) == 3 and t[0] == ("word", "name") and t[1][1] in ("contains", "=") and t[2][0] == "str":
            value = t[2][1]
            if t[1][1] == "contains":
                # The documented rule: "contains" on a name matches its prefixes only.
                terms.append(lambda f, v=value: f["name"].lower().startswith(v.lower()))
            else:
                terms.append(lambda f, v=value: f["name"] == v)
        elif len(t) == 3 and t[0][0] == "str" and t[1] == ("word", "in") and t[2] == ("word", "parents"):
            parent = "0AROOT" if t[0][1] == "root" else t[0][1]
            terms.append(lambda f, p=parent: p in f.get("parents", []))
        elif len(t) == 3 and t[0] == ("word", "mimeType") and t[1][1] in ("=", "!=") and t[2][0] == "str":
            value, eq = t[2][1], t[1][1] == "="
            terms.append(lambda f, v=value, e=eq: (f["mimeType"] == v) == e)
        else:
            google_error(400, "invalid", "Invalid Value")
        i += 3
        if i < len(tokens):
            if tokens[i] != ("word", "and"):
                google_error(400, "invalid", "Invalid Value")
            i += 1
            if i >= len(tokens):
                google_error(400, "invalid", "Invalid Value")
    return lambda f: all(term(f) for term in terms)


def google_fields(spec):
    """Parses a fields selector such as 'nextPageToken,files(id,name)' into a nested dict."""
    out, i = {}, 0
    stack = [out]
    name = ""
    for c in spec + ",":
        if c == "(":
            child = {}
            stack[-1][name.strip()] = child
            stack.append(child)
            name = ""
        elif c == ")":
            if name.strip():
                stack[-1][name.strip()] = None
            stack.pop()
            name = ""
        elif c == ",":
            if name.strip():
                stack[-1][name.strip()] = None
            name = ""
        else:
            name += c
    return out


def google_select(obj, fields):
    if fields is None:
        return obj
    return {k: google_select(obj[k], sub) if isinstance(obj.get(k), dict) else (
        [google_select(x, sub) for x in obj[k]] if isinstance(obj.get(k), list) and sub else obj[k])
            for k, sub in fields.items() if k in obj}


def google_public(f):
    out = {"kind": "drive#file", "id": f["id"], "name": f["name"], "mimeType": f["mimeType"],
           "parents": f["parents"], "trashed": f.get("trashed", False), "modifiedTime": f.get("modifiedTime", iso_time())}
    if f["mimeType"] != FOLDER_MIME and not f["mimeType"].startswith("application/vnd.google-apps."):
        out["size"] = str(f.get("size", 0))
        out["md5Checksum"] = f.get("md5Checksum", hashlib.md5(f["id"].encode()).hexdigest())
    return out


def google_add(name, parent="0AROOT", mime="text/plain", size=0, trashed=False):
    with LOCK:
        n = STATE.next_id()
        fid = f"1{n:05d}" + secrets.token_hex(8)
        STATE.google[fid] = {"id": fid, "name": name, "mimeType": mime, "parents": [parent], "size": size,
                             "trashed": trashed, "modifiedTime": iso_time(1700000000 + n)}
        return STATE.google[fid]


def google_api(handler, path, query, body):
    bearer("google", handler)
    params = {k: v[0] for k, v in urllib.parse.parse_qs(query, keep_blank_values=True).items()}
    google_media(handler, path, params, query)
    fields = google_fields(params["fields"]) if "fields" in params else None
    method = handler.command
    if path == "/oauth2/v3/userinfo" and method == "GET":
        a = ACCOUNTS["google"]
        profile_reply({"sub": a["sub"], "email": a["email"], "email_verified": True,
                       "picture": "https://example.org/a.png"})
    if path == "/drive/v3/about" and method == "GET":
        if fields is None:
            google_error(400, "required", "The 'fields' parameter is required for this method.")
        with LOCK:
            usage = sum(int(f.get("size", 0)) for f in STATE.google.values())
            unlimited = STATE.faults.get("google_unlimited")
        quota = {"usage": str(usage), "usageInDrive": str(usage), "usageInDriveTrash": "0"}
        if not unlimited:
            quota["limit"] = "16106127360"
        raise json_reply(200, google_select({"kind": "drive#about", "storageQuota": quota}, fields))
    if path == "/drive/v3/files" and method == "GET":
        size = params.get("pageSize", "100")
        if not size.isdigit() or not 1 <= int(size) <= 1000:
            google_error(400, "invalid", "Invalid value for pageSize")
        size = int(size)
        match = google_filter(params["q"]) if "q" in params else (lambda f: True)
        offset = 0
        if "pageToken" in params:
            try:
                offset = int(base64.urlsafe_b64decode(params["pageToken"]).decode())
            except ValueError:
                google_error(400, "invalid", "Invalid Value")
        with LOCK:
            found = [google_public(f) for f in STATE.google.values() if f["id"] != "0AROOT" and match(f)]
        result = {"kind": "drive#fileList", "incompleteSearch": False, "files": found[offset:offset + size]}
        if offset + size < len(found):
            result["nextPageToken"] = base64.urlsafe_b64encode(str(offset + size).encode()).decode()
        if fields is None:
            fields = {"kind": None, "incompleteSearch": None, "nextPageToken": None,
                      "files": {"kind": None, "id": None, "name": None, "mimeType": None}}
        raise json_reply(200, google_select(result, fields))
    if path == "/drive/v3/files" and method == "POST":
        if not handler.headers.get("Content-Type", "").startswith("application/json"):
            google_error(400, "badContent", "Unsupported content type")
        meta = json.loads(body or b"{}")
        parents = meta.get("parents", ["0AROOT"])
        parent = "0AROOT" if parents[0] == "root" else parents[0]
        with LOCK:
            if parent not in STATE.google or STATE.google[parent]["mimeType"] != FOLDER_MIME:
                google_error(404, "notFound", f"File not found: {parent}.")
        f = google_add(meta.get("name", "Untitled"), parent, meta.get("mimeType", "application/octet-stream"))
        raise json_reply(200, google_select(google_public(f), fields or {"kind": None, "id": None, "name": None,
                                                                        "mimeType": None}))
    m = re.fullmatch(r"/drive/v3/files/([^/]+)", path)
    if m and method == "PATCH":
        fid = urllib.parse.unquote(m.group(1))
        meta = json.loads(body or b"{}")
        with LOCK:
            f = STATE.google.get(fid)
            if not f:
                google_error(404, "notFound", f"File not found: {fid}.")
            if "name" in meta:
                f["name"] = meta["name"]
        raise json_reply(200, google_select(google_public(f), fields or {"kind": None, "id": None, "name": None,
                                                                        "mimeType": None}))
    raise json_reply(404, {"error": {"code": 404, "message": "Not Found"}})


# ---------------------------------------------------------------- Microsoft Graph

def graph_error(status, code, message):
    raise json_reply(status, {"error": {"code": code, "message": message,
                                        "innerError": {"date": iso_time(), "request-id": "0"}}})


def graph_public(item):
    out = {"id": item["id"], "name": item["name"], "eTag": f"\"{{{item['id']}}},1\"",
           "lastModifiedDateTime": item.get("modified", iso_time(1700000000)), "size": item.get("size", 0),
           "parentReference": {"driveId": "b!drive", "id": item["parent"]} if item.get("parent") else {}}
    if "folder" in item:
        out["folder"] = {"childCount": sum(1 for x in STATE.graph.values() if x.get("parent") == item["id"])}
    else:
        out["file"] = {"mimeType": "application/octet-stream"}
    return out


def graph_add(name, parent="ROOT01", folder=False, size=0):
    with LOCK:
        n = STATE.next_id()
        iid = f"01BYE5RZ{n:06d}"
        item = {"id": iid, "name": name, "parent": parent, "size": size, "modified": iso_time(1700000000 + n)}
        if folder:
            item["folder"] = {}
        STATE.graph[iid] = item
        return item


def graph_page(handler, items, base_path, params):
    top = int(params.get("$top", "200"))
    offset = int(params.get("$skiptoken", "0"))
    page = items[offset:offset + top]
    result = {"@odata.context": "https://graph/v1.0/$metadata", "value": page}
    if offset + top < len(items):
        host = handler.headers.get("Host")
        result["@odata.nextLink"] = f"https://{host}{base_path}?$top={top}&$skiptoken={offset + top}"
    raise json_reply(200, result)


def graph_sibling_taken(parent, name, except_id=None):
    return any(x.get("parent") == parent and x["name"].lower() == name.lower() and x["id"] != except_id
               for x in STATE.graph.values())


def graph_api(handler, raw_path, query, body):
    bearer("onedrive", handler)
    params = {k: v[0] for k, v in urllib.parse.parse_qs(query, keep_blank_values=True).items()}
    path = urllib.parse.unquote(raw_path)
    method = handler.command
    graph_content(handler, path)
    graph_upload(handler, path, query, body)
    if path == "/v1.0/me" and method == "GET":
        a = ACCOUNTS["onedrive"]
        profile_reply({"id": a["id"], "displayName": a["displayName"],
                       "userPrincipalName": a["userPrincipalName"], "mail": None})
    if path.startswith("/v1.0/me/drive") and STATE.faults.get("onedrive_no_drive"):
        graph_error(400, "BadRequest", "Tenant does not have a SPO license.")
    if path == "/v1.0/me/drive" and method == "GET":
        used = sum(x.get("size", 0) for x in STATE.graph.values())
        drive = {"id": "b!drive", "driveType": "personal",
                 "quota": {"deleted": 0, "remaining": 5368709120 - used, "state": "normal",
                           "total": 5368709120, "used": used}}
        if "$select" in params:
            drive = {k: v for k, v in drive.items() if k in params["$select"].split(",")}
        raise json_reply(200, drive)
    m = re.fullmatch(r"/v1\.0/me/drive/root/search\(q='(.*)'\)", path, re.S)
    if m and method == "GET":
        literal = m.group(1)
        if re.search(r"(?<!')'(?!')", literal.replace("''", "")):
            graph_error(400, "BadRequest", "Syntax error: character ''' is not valid.")
        text = literal.replace("''", "'")
        with LOCK:
            found = [graph_public(x) for x in STATE.graph.values()
                     if x["id"] != "ROOT01" and text.lower() in x["name"].lower()]
        graph_page(handler, found, raw_path, params)
    m = re.fullmatch(r"/v1\.0/me/drive/(root|items/([^/]+))/children", path)
    if m:
        parent = "ROOT01" if m.group(1) == "root" else m.group(2)
        with LOCK:
            if parent not in STATE.graph or "folder" not in STATE.graph[parent]:
                graph_error(404, "itemNotFound", "Item not found")
            if method == "GET":
                items = [graph_public(x) for x in STATE.graph.values() if x.get("parent") == parent]
                graph_page(handler, items, raw_path, params)
            if method == "POST":
                if not handler.headers.get("Content-Type", "").startswith("application/json"):
                    graph_error(415, "invalidRequest", "Unsupported media type")
                meta = json.loads(body or b"{}")
                name = meta.get("name", "")
                if not name or any(c in name for c in '"*:<>?/\\|'):
                    graph_error(400, "invalidRequest", "Invalid name")
                behaviour = meta.get("@microsoft.graph.conflictBehavior", "fail")
                if graph_sibling_taken(parent, name):
                    if behaviour == "fail":
                        graph_error(409, "nameAlreadyExists", "The specified item name already exists.")
                    if behaviour == "rename":
                        stem = name
                        for i in itertools.count(1):
                            name = f"{stem} {i}"
                            if not graph_sibling_taken(parent, name):
                                break
                item = graph_add(name, parent, folder="folder" in meta)
                raise json_reply(201, graph_public(item))
    m = re.fullmatch(r"/v1\.0/me/drive/items/([^/]+)", path)
    if m and method == "PATCH":
        with LOCK:
            item = STATE.graph.get(m.group(1))
            if not item:
                graph_error(404, "itemNotFound", "Item not found")
            meta = json.loads(body or b"{}")
            if "name" in meta:
                if graph_sibling_taken(item["parent"], meta["name"], item["id"]):
                    graph_error(409, "nameAlreadyExists", "The specified item name already exists.")
                item["name"] = meta["name"]
            raise json_reply(200, graph_public(item))
    graph_error(400, "invalidRequest", "Invalid request")


# ---------------------------------------------------------------- file content

def dropbox_content_args(handler, endpoint):
    raw = handler.headers.get("Dropbox-API-Arg")
    if raw is None:
        raise Reply(400, f'Error in call to API function "{endpoint}": Must provide HTTP header "Dropbox-API-Arg"'
                    ' or URL parameter "arg".'.encode(), "text/plain")
    if any(ord(c) > 126 for c in raw):
        raise Reply(400, f'Error in call to API function "{endpoint}": HTTP header "Dropbox-API-Arg": could not'
                    ' decode input as JSON'.encode(), "text/plain")
    try:
        return json.loads(raw)
    except ValueError:
        raise Reply(400, f'Error in call to API function "{endpoint}": HTTP header "Dropbox-API-Arg": could not'
                    ' decode input as JSON'.encode(), "text/plain")


def dropbox_lookup(path):
    with LOCK:
        if path.startswith("id:"):
            return next((e for e in STATE.dropbox.values() if e["id"] == path), None)
        return STATE.dropbox.get(path.lower())


def dropbox_content(handler, path, body):
    bearer("dropbox", handler)
    if path == "/2/files/download":
        args = dropbox_content_args(handler, "files/download")
        entry = dropbox_lookup(args.get("path", ""))
        if entry is None:
            dropbox_error("path/not_found/.", {".tag": "path", "path": {".tag": "not_found"}})
        if entry["folder"]:
            dropbox_error("path/not_file/.", {".tag": "path", "path": {".tag": "not_file"}})
        data = file_content("dropbox", entry["path_lower"], entry["size"])
        raise ContentReply(data, {"Dropbox-API-Result": ascii_json(dropbox_public(entry, tagged=False))})
    return dropbox_upload(handler, path, body)


def google_media(handler, path, params, query):
    m = re.fullmatch(r"/drive/v3/files/([^/]+)(/export)?", path)
    if not m or handler.command != "GET" or not (m.group(2) or params.get("alt") == "media"):
        return
    with LOCK:
        f = STATE.google.get(m.group(1))
    if f is None or f.get("trashed"):
        google_error(404, "notFound", f"File not found: {m.group(1)}.")
    native = f["mimeType"].startswith("application/vnd.google-apps.")
    if m.group(2):
        if not native or f["mimeType"] == FOLDER_MIME:
            google_error(403, "fileNotExportable", "Export only supports Docs Editors files.")
        if params.get("mimeType") != "application/pdf":
            google_error(400, "badRequest", "The requested conversion is not supported.")
        redirect_hops(handler, query)
        raise ContentReply(b"%PDF-1.4\n% export of " + f["name"].encode() + b"\n%%EOF\n", content_type="application/pdf")
    if native:
        google_error(403, "fileNotDownloadable", "Only files with binary content can be downloaded. Use Export with"
                     " Docs Editors files.")
    redirect_hops(handler, query)
    raise ContentReply(file_content("google", f["id"], int(f.get("size", 0))))


def graph_content(handler, path):
    m = re.fullmatch(r"/v1.0/me/drive/items/([^/]+)/content", path)
    if not m or handler.command != "GET":
        return
    with LOCK:
        item = STATE.graph.get(m.group(1))
        if item is None:
            graph_error(404, "itemNotFound", "The resource could not be found.")
        if "folder" in item:
            graph_error(400, "invalidRequest", "Cannot download a folder.")
        key = secrets.token_urlsafe(16)
        STATE.graph_downloads[key] = item["id"]
    raise Reply(302, b"", "text/plain", {"Location": f"https://127.0.0.1:{PORTS['onedrive-files']}/download/{key}"})


def graph_file(handler, path):
    # Pre-authenticated: a bearer token here is refused.
    if handler.headers.get("Authorization"):
        graph_error(401, "InvalidAuthenticationToken", "Authorization is not accepted on a pre-authenticated URL.")
    m = re.fullmatch(r"/download/([A-Za-z0-9_-]+)", path)
    with LOCK:
        iid = STATE.graph_downloads.get(m.group(1)) if m else None
        item = STATE.graph.get(iid) if iid else None
    if item is None:
        graph_error(404, "itemNotFound", "The download address is not valid.")
    raise ContentReply(file_content("onedrive", item["id"], int(item.get("size", 0))))


# ---------------------------------------------------------------- uploads

class Drop(Exception):
    """Ends the connection without an answer (a lost response)."""


def take_fault(name):
    """Counts down a fault given as a number of times; True while it lasts."""
    with LOCK:
        left = STATE.faults.get(name, 0)
        if left:
            STATE.faults[name] = left - 1
            return True
    return False


def chunk_faults(session):
    """Faults that refuse or lose a chunk before it is stored."""
    if STATE.faults.get("upload_full"):
        if session["provider"] == "dropbox":
            dropbox_error("path/insufficient_space/.", {".tag": "path", "path": {".tag": "insufficient_space"}})
        if session["provider"] == "google":
            google_error(403, "storageQuotaExceeded", "The user's Drive storage quota has been exceeded.")
        graph_error(507, "quotaLimitReached", "Insufficient Space Available")
    refused = STATE.faults.get("upload_refuse")
    if refused:
        raise json_reply(refused, {"error": {"code": "serviceNotAvailable", "message": "Refused."}})
    if take_fault("upload_stall"):  # an answer that never comes in time
        with LOCK:
            STATE.stalls += 1
            seconds = STATE.faults.get("upload_stall_seconds", 5)
        time.sleep(seconds)
        raise Drop()


def new_session(provider, **extra):
    with LOCK:
        sid = secrets.token_urlsafe(18)
        STATE.sessions[sid] = dict(provider=provider, path=STORE.new_path(), held=0, **extra)
        return sid


def session_append(session, data):
    with open(session["path"], "ab") as f:
        f.write(data)
    session["held"] += len(data)


def end_session(sid):
    """Forgets a session and its bytes; returns the session, or None when it was not open."""
    with LOCK:
        session = STATE.sessions.pop(sid, None)
    if session is not None and os.path.exists(session["path"]):
        os.remove(session["path"])
    return session


def commit_session(sid):
    """Ends a session whose bytes become a stored file: returns that file's Blob."""
    with LOCK:
        session = STATE.sessions.pop(sid)
    return Blob(session["held"], path=session["path"])


def dropbox_upload(handler, path, body):
    endpoint = path[len("/2/"):]
    args = dropbox_content_args(handler, endpoint)
    if path == "/2/files/upload_session/start":
        sid = new_session("dropbox", closed=bool(args.get("close")))
        session_append(STATE.sessions[sid], body)
        raise json_reply(200, {"session_id": sid})
    if path == "/2/files/upload":
        return dropbox_commit(args, STORE.put(body))
    cursor = args.get("cursor", {})
    with LOCK:
        session = STATE.sessions.get(cursor.get("session_id"))
    if session is None:
        dropbox_error("not_found/", {".tag": "not_found"})
    if path == "/2/files/upload_session/append_v2":
        chunk_faults(session)
        if cursor.get("offset") != session["held"]:
            dropbox_error("incorrect_offset/", {".tag": "incorrect_offset", "correct_offset": session["held"]})
        if session["closed"]:
            dropbox_error("closed/", {".tag": "closed"})
        session_append(session, body)
        session["closed"] = bool(args.get("close"))
        if take_fault("upload_lose_answer"):
            raise Drop()
        raise json_reply(200, None)
    if path == "/2/files/upload_session/finish":
        if cursor.get("offset") != session["held"] + len(body):
            dropbox_error("lookup_failed/incorrect_offset/",
                          {".tag": "lookup_failed", "lookup_failed": {".tag": "incorrect_offset",
                                                                     "correct_offset": session["held"]}})
        session_append(session, body)
        return dropbox_commit(args["commit"], commit_session(cursor["session_id"]))
    return None


def dropbox_commit(commit, blob):
    path = commit["path"]
    with LOCK:
        malformed = not dropbox_path_ok(path, allow_root=False)
        taken = not malformed and path.lower() in STATE.dropbox
        if malformed or taken and not commit.get("autorename"):
            os.remove(blob.path)  # a refused commit keeps nothing
            if malformed:
                dropbox_bad("files/upload", "path: malformed")
            dropbox_error("path/conflict/file/.", {".tag": "path", "reason": {".tag": "conflict"}})
        entry = dropbox_add(dropbox_free_name(path), False, blob.size)
        store_content("dropbox", entry["path_lower"], blob)
    raise json_reply(200, dropbox_public(entry, tagged=False))


def content_range(handler):
    m = re.fullmatch(r"bytes (\d+)-(\d+)/(\d+)", handler.headers.get("Content-Range", ""))
    return (int(m.group(1)), int(m.group(2)), int(m.group(3))) if m else None


def store_range(session, handler, body):
    """Appends a ranged PUT's bytes where they continue the session; False when they do not."""
    r = content_range(handler)
    if r is None or r[2] != session["total"] or r[1] - r[0] + 1 != len(body):
        return False
    start, held = r[0], session["held"]
    if start > held:
        return False
    session_append(session, body[held - start:])
    limit = session.pop("keep_only", None)
    if limit is not None and limit < session["held"]:  # a server that kept less than it was sent
        os.truncate(session["path"], limit)
        session["held"] = limit
    return True


def google_upload(handler, path, query, body):
    params = dict(urllib.parse.parse_qsl(query, keep_blank_values=True))
    if handler.command == "POST" and "upload_id" not in params:
        bearer("google", handler)
        meta = json.loads(body or b"{}")
        total = int(handler.headers.get("X-Upload-Content-Length", "-1"))
        if STATE.faults.get("upload_full"):
            google_error(403, "storageQuotaExceeded", "The user's Drive storage quota has been exceeded.")
        sid = new_session("google", total=total, name=meta.get("name"), parents=meta.get("parents", ["0AROOT"]))
        raise Reply(200, b"", "text/plain", {"Location": f"https://127.0.0.1:{PORTS['google-api']}/upload/drive/v3/files"
                                                          f"?uploadType=resumable&upload_id={sid}"})
    with LOCK:
        session = STATE.sessions.get(params.get("upload_id"))
        finished = STATE.finished.get(params.get("upload_id"))
    if finished is not None and handler.command == "PUT":  # a completed session answers with its file
        raise json_reply(200, google_public(STATE.google[finished]))
    if session is None or handler.command != "PUT":
        google_error(404, "notFound", "No such upload session.")
    status_query = handler.headers.get("Content-Range", "") == f"bytes */{session['total']}"
    if not status_query:
        chunk_faults(session)
        if take_fault("google_no_range"):  # a 308 that says nothing was kept
            raise Reply(308, b"", "text/plain")
        short = STATE.faults.get("google_keep_only")
        if short is not None and session["held"] < short:
            session["keep_only"] = short
            STATE.faults.pop("google_keep_only")
        if not store_range(session, handler, body):
            google_error(400, "badRequest", "Invalid Content-Range.")
    held = session["held"]
    if held >= session["total"]:
        f = google_add(session["name"], session["parents"][0], "application/octet-stream", held)
        store_content("google", f["id"], commit_session(params["upload_id"]))
        with LOCK:
            STATE.finished[params["upload_id"]] = f["id"]
        raise json_reply(200, google_public(f))
    raise Reply(308, b"", "text/plain", {"Range": f"bytes=0-{held - 1}"} if held else {})


def graph_free_name(parent, name):
    if not graph_sibling_taken(parent, name):
        return name
    stem, dot, ext = name.rpartition(".")
    stem, ext = (stem, dot + ext) if stem else (name, "")
    for i in itertools.count(1):
        candidate = f"{stem} {i}{ext}"
        if not graph_sibling_taken(parent, candidate):
            return candidate


def graph_upload(handler, path, query, body):
    m = re.fullmatch(r"/v1.0/me/drive/(?:root|items/([^/:]+)):/([^/]+):/(createUploadSession|content)", path)
    if not m:
        return
    parent = m.group(1) or "ROOT01"
    if m.group(3) == "content" and handler.command == "PUT":
        with LOCK:
            item = graph_add(graph_free_name(parent, m.group(2)), parent, size=len(body))
            store_content("onedrive", item["id"], STORE.put(body))
        raise json_reply(201, graph_public(item))
    if m.group(3) == "createUploadSession" and handler.command == "POST":
        sid = new_session("onedrive", total=None, name=m.group(2), parent=parent)
        raise json_reply(200, {"uploadUrl": f"https://127.0.0.1:{PORTS['onedrive-files']}/upload/{sid}",
                               "expirationDateTime": iso_time(now() + 3600), "nextExpectedRanges": ["0-"]})


def graph_session(handler, path, body):
    if handler.headers.get("Authorization"):
        graph_error(401, "InvalidAuthenticationToken", "Authorization is not accepted on an upload session URL.")
    m = re.fullmatch(r"/upload/([A-Za-z0-9_-]+)", path)
    with LOCK:
        session = STATE.sessions.get(m.group(1)) if m else None
    if session is None:
        graph_error(404, "itemNotFound", "The upload session was not found.")
    if handler.command == "DELETE":
        end_session(m.group(1))
        raise Reply(204, b"", "text/plain")
    if handler.command == "PUT":
        r = content_range(handler)
        if session["total"] is None and r:
            session["total"] = r[2]
        chunk_faults(session)
        if not store_range(session, handler, body):
            graph_error(416, "invalidRange", "The uploaded fragment overlaps or does not continue the session.")
        if session["held"] >= session["total"]:
            with LOCK:
                item = graph_add(graph_free_name(session["parent"], session["name"]), session["parent"],
                                 size=session["held"])
                store_content("onedrive", item["id"], commit_session(m.group(1)))
            raise json_reply(201, graph_public(item))
        if take_fault("upload_lose_answer"):
            raise Drop()
        if take_fault("upload_bad_body"):  # a proxy's page in place of the session's answer
            raise Reply(202, b"<html>busy</html>", "text/html")
    if handler.command in ("PUT", "GET"):
        raise json_reply(202 if handler.command == "PUT" else 200,
                         {"expirationDateTime": iso_time(now() + 3600),
                          "nextExpectedRanges": [f"{session['held']}-"]})


# ---------------------------------------------------------------- control

def control(handler, path, body):
    data = json.loads(body or b"null") if body else None
    if path == "/log":
        with LOCK:
            raise json_reply(200, STATE.log)
    if path == "/log/clear":
        with LOCK:
            STATE.log = []
        raise json_reply(200, {})
    if path == "/sessions":  # the upload sessions still open
        with LOCK:
            raise json_reply(200, [{"provider": v["provider"], "held": v["held"], "total": v.get("total")}
                                   for v in STATE.sessions.values()])
    if path == "/stalls":  # how many answers stall faults have held back
        with LOCK:
            raise json_reply(200, {"stalls": STATE.stalls})
    if path == "/pkce":
        with LOCK:
            raise json_reply(200, STATE.pkce)
    if path == "/faults":
        with LOCK:
            STATE.faults.update(data or {})
            STATE.faults = {k: v for k, v in STATE.faults.items() if v is not None}
        raise json_reply(200, STATE.faults)
    if path == "/reset":
        with LOCK:
            STATE.reset()
        raise json_reply(200, {})
    if path == "/revoke":
        with LOCK:
            STATE.access.clear()
        raise json_reply(200, {})
    if path == "/seed":
        # {"provider": ..., "parent": id or path, "folders": [...], "files": [...], "count": N, "prefix": "f"}
        provider, created = data["provider"], []
        names = [(n, True) for n in data.get("folders", [])] + [(n, False) for n in data.get("files", [])]
        names += [(f"{data.get('prefix', 'file')}{i:05d}.txt", False) for i in range(data.get("count", 0))]
        # "content" (text) gives the files their bytes; else "size" (default 100) a fixed pattern.
        content = data["content"].encode() if "content" in data else None
        size = len(content) if content is not None else data.get("size", 100)
        for name, folder in names:
            if provider == "dropbox":
                parent = data.get("parent", "")
                with LOCK:
                    base = STATE.dropbox[parent.lower()]["path_display"] if parent else ""
                e = dropbox_add(base + "/" + name, folder, 0 if folder else size)
                key = e["path_lower"]
                created.append(dropbox_public(e))
            elif provider == "google":
                f = google_add(name, data.get("parent", "0AROOT"), FOLDER_MIME if folder else
                               data.get("mimeType", "text/plain"), 0 if folder else size, data.get("trashed", False))
                key = f["id"]
                created.append(google_public(f))
            else:
                item = graph_add(name, data.get("parent", "ROOT01"), folder, 0 if folder else size)
                key = item["id"]
                created.append(graph_public(item))
            if content is not None and not folder:
                store_content(provider, key, STORE.put(content))
        raise json_reply(200, {"created": created})
    raise json_reply(404, {"error": "unknown control"})


def form_of(body):
    return {k: v[0] for k, v in urllib.parse.parse_qs(body.decode("utf-8"), keep_blank_values=True).items()}


ROUTES = {
    "google-signin": lambda h, p, q, b: authorize("google", h, q) if p == "/o/oauth2/v2/auth" and h.command == "GET"
    else consent("google", form_of(b)) if p == "/o/oauth2/v2/consent" and h.command == "POST" else None,
    "google-token": lambda h, p, q, b: token("google", h, form_of(b)) if p == "/token" and h.command == "POST" else None,
    "google-api": lambda h, p, q, b: google_upload(h, p, q, b) if p == "/upload/drive/v3/files"
    else google_api(h, p, q, b),
    "microsoft-identity": lambda h, p, q, b:
        authorize("onedrive", h, q) if p == "/common/oauth2/v2.0/authorize" and h.command == "GET"
        else consent("onedrive", form_of(b)) if p == "/common/oauth2/v2.0/consent" and h.command == "POST"
        else token("onedrive", h, form_of(b)) if p == "/common/oauth2/v2.0/token" and h.command == "POST" else None,
    "microsoft-graph": lambda h, p, q, b: graph_api(h, p, q, b),
    "dropbox-web": lambda h, p, q, b: authorize("dropbox", h, q) if p == "/oauth2/authorize" and h.command == "GET"
    else consent("dropbox", form_of(b)) if p == "/oauth2/consent" and h.command == "POST" else None,
    "dropbox-api": lambda h, p, q, b: dropbox_api(h, p, b) if h.command == "POST" else None,
    "dropbox-content": lambda h, p, q, b: dropbox_content(h, p, b) if h.command == "POST" else None,
    "onedrive-files": lambda h, p, q, b: graph_session(h, p, b) if p.startswith("/upload/")
    else graph_file(h, p) if h.command == "GET" else None,
}


def make_handler(kind):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def handle_any(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length > MAX_BODY:
                self.send_error(413)
                self.close_connection = True
                return
            body = self.rfile.read(length) if length else b""
            path, _, query = self.path.partition("?")
            try:
                if kind == "control":
                    control(self, path, body)
                host = self.headers.get("Host", "")
                if not host.endswith(f":{PORTS[kind]}"):
                    raise json_reply(421, {"error": "misdirected request"})
                with LOCK:
                    binary = self.headers.get("Content-Type", "").startswith("application/octet-stream")
                    STATE.log.append({"host": kind, "method": self.command, "path": path, "query": query,
                                      "headers": {k.lower(): v for k, v in self.headers.items()},
                                      "body": "" if binary else body.decode("utf-8", "replace"),
                                      "length": len(body)})
                ROUTES[kind](self, path, query, body)
                raise json_reply(404, {"error": f"no such endpoint on {kind}"})
            except ContentReply as c:
                c.send(self)
            except Drop:
                self.close_connection = True
            except Reply as r:
                self.send_response(r.status)
                self.send_header("Content-Type", r.content_type)
                self.send_header("Content-Length", str(len(r.body)))
                for k, v in r.headers.items():
                    self.send_header(k, v)
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(r.body)
            except Exception as e:  # a fault of the stand-in itself: say so plainly
                msg = f"stand-in error: {e!r}".encode()
                self.send_response(500)
                self.send_header("Content-Type", "text/plain")
                self.send_header("Content-Length", str(len(msg)))
                self.end_headers()
                self.wfile.write(msg)

        do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = handle_any

    return Handler


def main():
    global ARGS
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--redirect", action="append", default=[])
    p.add_argument("--client", action="append", default=[])
    p.add_argument("--google-secret", default="")
    p.add_argument("--store", help="folder for file contents and upload sessions")
    ARGS = p.parse_args()
    global STORE
    STORE = Store(ARGS.store)
    ARGS.clients = dict(c.split("=", 1) for c in ARGS.client)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(ARGS.cert, ARGS.key)
    servers = []
    for kind in HOST_KINDS + EXTRA_KINDS + ["control"]:
        server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(kind))
        server.daemon_threads = True
        if kind != "control":
            server.socket = context.wrap_socket(server.socket, server_side=True)
        PORTS[kind] = server.server_address[1]
        threading.Thread(target=server.serve_forever, daemon=True).start()
        servers.append(server)
    print(json.dumps({"hosts": {k: PORTS[k] for k in HOST_KINDS + EXTRA_KINDS}, "control": PORTS["control"]}),
          flush=True)
    try:
        sys.stdin.read()
    finally:
        STORE.close()


if __name__ == "__main__":
    main()
