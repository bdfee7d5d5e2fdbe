#!/usr/bin/env python3
"""Serves the web bundle on the loopback address: a static server with the MIME types the
bundle needs (WebAssembly must be application/wasm to be compiled while it downloads).

    web/serve.py --port 8000 build/web/bundle
"""
import argparse
import functools
import http.server
import sys


class BundleHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # A new build is always seen: nothing is kept in the browser's cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the web bundle on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8000, help="port (0 picks a free one)")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("folder", help="the bundle's folder")
    options = parser.parse_args()
    handler = functools.partial(BundleHandler, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        sys.exit(f"Cannot serve on 127.0.0.1:{options.port}: {error.strerror}")
    server.quiet = options.quiet
    # The first line tells the address (with the port a port of 0 picked).
    print(f"Serving Hexscape on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
