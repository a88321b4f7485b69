#!/usr/bin/env python3
"""Serves one folder on 127.0.0.1 at an ephemeral port for a scenario: writes the port to
PORT_FILE, answers at most MAX_REQUESTS requests and stops by itself after SECONDS.

usage: loopback-file-server.py FOLDER PORT_FILE [SECONDS] [MAX_REQUESTS]
"""
import functools
import http.server
import os
import sys
import threading

folder, port_file = sys.argv[1], sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60
max_requests = int(sys.argv[4]) if len(sys.argv) > 4 else 20


class Handler(http.server.SimpleHTTPRequestHandler):
    served = 0

    def log_message(self, *args):
        pass

    def handle(self):
        super().handle()
        Handler.served += 1
        if Handler.served >= max_requests:
            threading.Thread(target=self.server.shutdown).start()


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                         functools.partial(Handler, directory=folder))
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".tmp", port_file)
threading.Timer(seconds, server.shutdown).start()
server.serve_forever(poll_interval=0.1)
