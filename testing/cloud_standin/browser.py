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
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=env), options=options)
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
