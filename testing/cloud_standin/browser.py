#!/usr/bin/env python3
"""Opens an address in headless Chromium the way a user would: follows it to the consent page,
presses Allow, follows the redirect, and prints what the final page shows as one JSON line.

  browser.py URL CA_CERTIFICATE
The test run's certificate authority is added to a fresh certificate database of the browser's
own (its HOME), so certificates are checked as usual, against that authority.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def start_driver(options, env):
    # The driver's port is picked free and only then bound by the driver; on a busy machine another
    # program can take it in between, and the session request then reaches that program, which
    # drops it. A fresh driver on a fresh port is started then, a few times at most.
    for attempt in range(3):
        service = Service("/usr/bin/chromedriver", env=env)
        try:
            return webdriver.Chrome(service=service, options=options)
        except Exception as e:
            print(f"browser.py: the driver did not start (attempt {attempt + 1}): {e!r}", file=sys.stderr, flush=True)
            try:
                service.stop()
            except Exception:
                pass
            last = e
    raise last


def main():
    url, ca = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix="tandelo-chromium-home-")
    profile = tempfile.mkdtemp(prefix="tandelo-chromium-")
    nssdb = "sql:" + os.path.join(home, ".pki", "nssdb")
    os.makedirs(os.path.join(home, ".pki", "nssdb"))
    subprocess.run(["certutil", "-d", nssdb, "-N", "--empty-password"], check=True)
    subprocess.run(["certutil", "-d", nssdb, "-A", "-t", "C,,", "-n", "tandelo-test-authority", "-i", ca], check=True)
    env = dict(os.environ, HOME=home)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = start_driver(options, env)
    result = {}
    try:
        driver.set_page_load_timeout(30)
        driver.get(url)
        WebDriverWait(driver, 20).until(lambda d: d.find_elements(By.ID, "allow"))
        driver.find_element(By.ID, "allow").click()
        WebDriverWait(driver, 20).until(lambda d: d.title == "Access Granted")
        result = {"title": driver.title, "text": driver.find_element(By.TAG_NAME, "body").text,
                  "url": driver.current_url}
    except Exception as e:
        result = {"error": repr(e), "title": driver.title, "url": driver.current_url}
    finally:
        driver.quit()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)
    print(json.dumps(result), flush=True)


if __name__ == "__main__":
    main()
