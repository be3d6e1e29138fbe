#!/usr/bin/env python3
"""Opens a link share's address in headless Chromium as a user would, and downloads some of its
files by clicking their links on the index page.

  link_browser.py URL DOWNLOAD_FOLDER NAME...
Prints one JSON line: the index page's title and text, and the downloaded names, or an error.
"""
import json
import os
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def main():
    url, folder, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    profile = tempfile.mkdtemp(prefix="tandelo-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"download.default_directory": folder,
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    result = {}
    try:
        driver.set_page_load_timeout(30)
        driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        driver.get(url)
        WebDriverWait(driver, 20).until(lambda d: d.find_elements(By.TAG_NAME, "a"))
        result = {"title": driver.title, "text": driver.find_element(By.TAG_NAME, "body").text}
        for name in names:
            links = [a for a in driver.find_elements(By.TAG_NAME, "a") if a.text.strip().endswith(name)]
            if not links:
                raise RuntimeError("no link for " + name)
            links[0].click()
        deadline = time.time() + 40
        while time.time() < deadline:
            present = os.listdir(folder)
            if all(n in present for n in names) and not any(p.endswith(".crdownload") for p in present):
                break
            time.sleep(0.1)
        result["downloaded"] = sorted(os.listdir(folder))
    except Exception as e:
        result = {"error": repr(e), "title": driver.title, "url": driver.current_url}
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print(json.dumps(result), flush=True)


if __name__ == "__main__":
    main()
