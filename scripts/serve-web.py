#!/usr/bin/env python3
"""Serves the browser build (build-web/) for a phone or a browser: `make serve-web` (HOST, PORT).

  serve-web.py [--host 127.0.0.1] [--port 8080] [--no-wasm-type] DIR

--no-wasm-type serves the .wasm as plain bytes, as a badly set-up server would (the tests check that the
game still starts)."""
import argparse
import functools
import http.server


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".png": "image/png",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # The page and its worker must be asked for again after a new build; the service worker keeps the copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--no-wasm-type", action="store_true")
    parser.add_argument("dir")
    args = parser.parse_args()
    handler = type("Served", (Handler,), {})
    if args.no_wasm_type:
        handler.extensions_map = {**Handler.extensions_map, ".wasm": "application/octet-stream"}
    server = http.server.ThreadingHTTPServer((args.host, args.port), functools.partial(handler, directory=args.dir))
    print(f"serving {args.dir} on http://{args.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
