= keeper 12

= voices
+ outline: 下一頁的時間，我想和妳一起翻開。
+ pov: 被妳看見這些……比敲錯鐘還讓人難為情。
+ premium: 今天的事，請別告訴其他十一個人。
+ parameter-mission: 休假也需要練習。妳願意陪我，先把心情調慢一點嗎？
+ parameter-clear: 原來放鬆是這種感覺……謝謝妳，老師。
+ avatar-mission: 舞會八點開始。妳會穿哪一件來呢？我……很期待。
+ letter-far: 有些話想寫給妳，卻還找不到起頭的字。
+ letter-near: 信已經寫好了。等這一話結束，就交給妳。
+ delighted: 妳總是能說中我最想聽的那句話。
+ ending-a: 從今以後的每個午夜，我都在妳身邊。
+ ending-b: 和妳一起變老，是我最奢侈的願望。
+ both-endings: 正午也好，午夜也好，我的時間全都是妳的。

= outline 首席守時人
@bg hall @bgm romance @fx gears
索倫守著一天的頂點與盡頭。他從不遲到，從不失態，也從不談論自己。
@cut watch
只是他隨身的那只懷錶，指針永遠停在十一點五十九分。
索倫/smile: 這個嗎？不必修。它只是還沒等到想走的理由。
索倫/shy: ……不過，如果是妳想看，我可以再靠近一點。
停了一百年的一分鐘，即將在妳的手中開始轉動。

= chapter 停擺的懷錶
+ preview: 完美無缺的首席守時人，卻帶著一只不會走的懷錶。上工第一天，妳就發現了他的祕密。
+ voice: 早安，修鐘師。妳早到了四十秒。
+ gifts: ticket_3

= ticket 上工第一天
+ still: still_12_1
+ still name: 大鐘之前
+ still text: 晨光穿過錶盤。他回過頭，像是已經這樣等了%NAME%很久很久。
@bg tower_dawn @bgm daily
@title 第一話 | 停擺的懷錶
上工第一天，我提著工具箱爬完三百六十五級階梯，覺得自己已經過完了一整年。
@bg still_12_1 @fx light @bgm romance @se ticking
晨光穿過巨大的錶盤。他站在光裡，手上托著一只金色的懷錶。
索倫: 早安，%NAME%。妳早到了四十秒。
我: 你連秒都算？
索倫: 職業病。順帶一提，妳在第兩百級休息了三分鐘，還罵了這座塔。
@bg hall @bgm daily
索倫/smile/note: 它不會介意的。我頭十年也天天罵。
他笑著闔上錶蓋。可是我的耳朵不會錯——那只懷錶，沒有聲音。

= ticket 修鐘師的耳朵
@bg workshop @bgm daily
工房一塵不染。鑷子由小到大排好，連抹布都燙過了。
索倫/no: 我偶爾會來打掃。只是偶爾。
@cut tea right
桌上的茶還冒著熱氣，旁邊是一整櫃沒拆封的茶葉，年份一路排了一百年。
我: ……每年都買？
索倫/shy/sweat: 我不知道妳喜歡哪一種，也不知道妳哪一年會來。
? 索倫: 如果不合口味，還有九十九種。
* 謝謝你一直等我。 | 4 4
  索倫/surprised: ……
  索倫/shy/heart: 我準備過很多句歡迎詞，卻沒準備怎麼回答這一句。
* 那就每天陪我喝一種吧。 | 1 4
  索倫/laugh: 那要喝上一百天。好，我把每天的這個時間空下來。
* 一百年前的還能喝嗎？ | 3 2
  索倫/serious: 不能。哈洛已經正式把那一罐列為危險物品。
我喝了一口。泡得太濃了——看來首席守時人，也有不擅長的事。

= ticket 正午的儀式
@bg hall @bgm tension @fx gears @se ticking loop
十一點五十八分。索倫脫下手套，把掌心貼上主齒輪。
索倫/serious: 正午是上午與下午的接縫。我的工作，是把它們縫在一起。
@se bell @burst chime
金色的光從他指間流進齒輪。十、十一、十二——
@se impact @shake rock @tone mono @rattle
第十三聲。世界又一次失去了顏色。
索倫/sad/tremble: 唔……！
他按住胸前的口袋，指節發白。我衝過去扶住他，他的手冷得像黃銅。
@flash @tone off @se ticking stop @bgm night
索倫/smile: 沒事，只是有點暈。請別寫進工作日誌。
我: 你每天都這樣？
索倫/no: 不，怎麼會。……一天兩次而已。

= ticket 十一點五十九分
@bg workshop_night @bgm night @filter dark
那天夜裡，我算了七遍。大鐘的每個齒輪都沒問題，可是一天就是少了一分鐘。
@se knock
索倫/off: %NAME%，燈還亮著。修鐘師也是需要睡覺的。
@se door @filter off
索倫/no/in-left: 我帶了宵夜。是巴斯汀做的，請放心。
我: 索倫，你的懷錶停在幾點？
@cut watch @do 索倫/sad
他沉默了很久，才打開錶蓋。十一點五十九分。
? 索倫/sad: 才一天就被發現了。妳要拆開它嗎？
* 等你願意告訴我的時候。 | 4 1
  索倫/shy: 妳明明好奇得手指都在動。……謝謝妳。
* 要。因為它讓你很痛。 | 1 4
  索倫/surprised: 不是為了大鐘，而是為了我？
  索倫/shy: 這種理由，我不知道該怎麼拒絕。
索倫/serious: 再給我一點時間。說來好笑，這是我第一次向人要這個東西。

= ticket 午夜的搭檔
@bg rooftop_night @bgm night @fx fireflies @se wind
午夜前，我抱著毛毯爬上塔頂。他果然一個人站在那裡。
索倫/surprised/surprise: 妳怎麼來了？合約上沒有夜班。
我: 你說一天兩次。搭檔總不能只到一半。
@se bell @burst chime @tone mono
第十三聲落下時，我握住了他的手。靜止的星空下，只剩我的心跳在數著秒。
@se heartbeat
五十八、五十九、六十。
@tone off @bgm romance
索倫/shy: ……不痛。一百年來，第一次不痛。
我: 那就這麼決定了。正午和午夜，我的手借你。
索倫/smile/heart: 我會準時歸還。大概。

= letter 關於今天的茶
+ love: 10
%NAME%：
依照慣例，首席守時人應在新任修鐘師到職時致歡迎信。這個慣例是我剛才訂的。
今天的茶泡得太濃，妳卻全部喝完了。明天我會少放一匙。
另外，妳的毛毯忘在塔頂了。我本該立刻送還，但夜裡風大，請容我再保管一晚。
